scene tree at hollow
music Drama
Teller: Hundreds of apples weigh the antlers down. Up close you can hear them: lullabies, slammed doors, last words.
  ru: Сотни яблок клонят рога к земле. Вблизи их слышно: колыбельные, хлопнувшие двери, последние слова.
Sec_Stag: A grief is hung here green. It takes the sun and the rain, and it sweetens. Then the keeper carries it home.
  ru: Горе вешают сюда зелёным. Оно пьёт солнце и дождь и набирает сладость. А потом хранитель относит его домой.
Main (surprised): So it was never a graveyard. It really is an orchard.
  ru: Выходит, это никакое не кладбище. Это и вправду сад.
Sec_Stag: What falls unclaimed is lost, with all the love that was in it. So I catch them.
  ru: Что упадёт несобранным, пропадёт вместе со всей любовью, что в нём была. Вот я их и ловлю.
Tamsin (sad): But why did Edda stop?
  ru: Но почему Эдда перестала их носить?
Sec_Stag: They must go back in their turn. The next was one that she was afraid to deliver.
  ru: Их возвращают по очереди. А следующее она отнести боялась.
if Story.ReadLedger == true
  Main (sad): Mine. She kept writing that it wasn't ripe.
    ru: Моё. Она всё твердила, что оно не созрело.
else
  Teller: One apple is left on the First Tree. It is tied with your old hair ribbon.
    ru: На Первом дереве осталось одно яблоко. Оно подвязано твоей старой лентой.
Teller: It comes away in your hand as if it had been holding its breath.
  ru: Оно ложится в ладонь так, словно всё это время не дышало.
ask Main: Seven years ago I could not bear this.
  ru: Семь лет назад я не смогла этого вынести.
  * Bite.
    ru: Надкусить.
    do Currency.Courage += 1
  * [friendship >= 4] Hold my hand, Tamsin.
    ru: Тамсин, дай руку.
    do Currency.Friendship += 1
    Tamsin: I've got you. I rowed you out, and I'll row you back.
      ru: Держу. Я тебя увезла, я тебя и привезу обратно.

# The reader sees the memory through the grandmother's eyes.
scene memory at cottage as Edda
Teller: The taste is of smoke and rain. You are in the cottage, seven years ago, and strangely you are watching from the outside.
  ru: Вкус дыма и дождя. Ты в бабушкином доме семь лет назад и почему-то смотришь на себя со стороны.
Edda (angry): Go to your city, then! But if you cross that lake, don't trouble to come back.
  ru: Ну и поезжай в свой город! Но если переплывёшь озеро, назад можешь не возвращаться.
Teller: You hear what you answered: that she had spent so long with other people's feelings that she had none of her own.
  ru: Ты слышишь свой ответ: она, мол, так долго возилась с чужими чувствами, что своих не осталось.
Teller: That same night you hung the quarrel on the tree. But there is more in this apple. She has grafted something on.
  ru: В ту же ночь ты повесила эту ссору на дерево. Но в яблоке есть что-то ещё. Бабушка сделала прививку.
Edda (sad): There. You were wrong, my girl, I have plenty. I was frightened of an empty house, and I called it duty.
  ru: Ну вот. Ошиблась ты, девочка, своих у меня в избытке. Я испугалась пустого дома и назвала это долгом.
Edda (sad): Every autumn I put my boots on to bring you this. And I think: as long as she doesn't remember, she doesn't hate me.
  ru: Каждую осень обуваюсь, чтобы отвезти тебе это. И думаю: пока она не помнит, она меня не ненавидит.
Edda (happy): You were right to go. I was proud before the boat was out of sight. Wear a scarf.
  ru: Правильно ты уехала. Лодка ещё из виду не скрылась, а я уже тобой гордилась. Носи шарф.

scene harvest at hollow
music Battle
Main (sad): It hurts. And I wouldn't give it back for anything.
  ru: Больно. И я ни за что его не отдам.
Corin (surprised): pname, the sky is turning grey. The axes!
  ru: pname, небо светлеет. Топоры!
Teller: The stag strains to rise, and sinks back.
  ru: Олень силится встать и снова оседает.
ask Main: There are hundreds of them, and three of us.
  ru: Их сотни, а нас трое.
  * Fill our coats and run.
    ru: Набрать в полы и бежать.
    Teller: You take as many as you can hold. Lighter by that much, the stag staggers up and follows.
      ru: Вы берёте, сколько можете удержать. Оленю становится легче, и он, шатаясь, идёт следом.
  * [courage -= 4] Shoulder half.
    ru: Взвалить половину.
    do Currency.Friendship += 3
    Teller: It is like lifting a winter. Then Tamsin takes one side and Corin the other, and it is only like lifting a basket.
      ru: Это всё равно что поднять целую зиму. Но с одного боку берётся Тамсин, с другого Корин, и вот это уже просто корзина.
  * [premium -= 10] Wake the First Tree.
    ru: Разбудить дерево.
    do Currency.Courage += 3
    Teller: You press your pips into the earth. The old tree bursts into blossom, and the stag springs up and carries all three of you.
      ru: Ты вдавливаешь в землю свои семечки. Старое дерево вспыхивает цветом, олень вскакивает и несёт вас всех троих.
label gate
place orchard
Teller: You reach the gate as the first axe is raised. It is in the alderman's own hands.
  ru: Вы подбегаете к калитке, когда уже занесён первый топор. Держит его сам староста.
Hale (angry): It is dawn, Miss pname. Stand aside.
  ru: Рассвело, сударыня pname. Отойдите.
Main: Tree nineteen, Josiah Hale. I'm sorry that it's late. You don't have to take it.
  ru: Девятнадцатое дерево, Джосайя Хейл. Простите за задержку. Вы вправе не брать.
music Romance
Teller: In the apple a fiddle is playing, badly. The axe sinks by degrees. He takes a bite.
  ru: В яблоке фальшивит скрипка. Топор медленно опускается. Староста надкусывает.
Hale (sad): Lottie. I had a daughter, and her name was Lottie. She was nine.
  ru: Лотти. У меня была дочь, и её звали Лотти. Ей было девять.
Hale (happy): Heavens, she was dreadful at it. How we danced!
  ru: Господи, как же скверно она играла. А как мы плясали!
Teller: One by one the axes are laid in the grass. Without anyone telling them to, the people of Verdane form a queue.
  ru: Один за другим топоры ложатся в траву. Жители Вердейна, не сговариваясь, встают в очередь.

scene parting at ferry
do Clothes.Main = 0
Teller: It takes nine days to fill in the last column. On the tenth, Tamsin is waiting at the jetty, looking hard at the water.
  ru: На последнюю графу уходит девять дней. На десятый Тамсин ждёт у причала и старательно смотрит на воду.
Tamsin: The evening boat. If anyone should want it.
  ru: Вечерняя лодка. Если кому надо.
ask Main: This time I shall remember why.
  ru: На этот раз я запомню почему.
  * Stay and keep the orchard.
    ru: Остаться и хранить сад.
    Tamsin (happy): Thank goodness. I had already hidden the oars.
      ru: Слава богу. А то я уже спрятала вёсла.
  * Go, and return each harvest.
    ru: Уехать, но приезжать к урожаю.
    Tamsin (happy): Every autumn, then. And you'll pay the locals' fare.
      ru: Значит, каждую осень. И платить будешь как своя.
if Story.CorinTrusts == true && Currency.Friendship >= 4
  Corin (happy): You'll want someone to hold the ladder. I am told I have a gift for standing still.
    ru: Вам понадобится кто-то, чтобы держать лестницу. Говорят, у меня дар стоять на месте.
Teller: On the hill a stag with bare antlers is rolling in the grass like a foal. The wind is rising. You put on a scarf.
  ru: На холме олень с пустыми рогами катается по траве, как жеребёнок. Поднимается ветер. Ты повязываешь шарф.
end
