scene meeting at square
music Drama
Teller: By the next dusk the whole village is in the square, and twelve new axes are leaning against the well.
  ru: К следующему вечеру на площади собирается вся деревня, а у колодца стоят двенадцать новых топоров.
Hale: Miss pname. My condolences. The council offers you a fair price for the timber.
  ru: Сударыня pname, примите соболезнования. Совет предлагает вам честную цену за древесину.
Main (angry): It isn't timber, Alderman Hale. It is everything this village couldn't bear.
  ru: Это не древесина, староста Хейл. Это всё, чего деревня не смогла вынести.
Hale (angry): Precisely. And now it is rotting over our heads. People wake up weeping and don't know for whom.
  ru: Вот именно. И теперь оно гниёт у нас над головой. Люди просыпаются в слезах и не знают, по ком плачут.
Teller: The crowd murmurs. The baker's eyes are red. So are the alderman's.
  ru: Толпа ропщет. У пекаря красные глаза. У старосты тоже.
ask Main: They are not cruel, only frightened.
  ru: Они не злые, им просто страшно.
  * Give me until dawn.
    ru: Дайте мне время до рассвета.
    do Currency.Courage += 1
    Hale: Dawn, then. It is poor light for felling anyway.
      ru: Что ж, до рассвета. В темноте всё равно рубить несподручно.
  * [courage >= 3] Start with me, then.
    ru: Тогда начните с меня.
    do Currency.Courage += 2
    Teller: You sit down on the axes. Somebody laughs, and a crowd that has laughed is no longer a mob.
      ru: Ты садишься прямо на топоры. Кто-то смеётся, а толпа, которая засмеялась, уже не страшна.
    Hale (surprised): Oh, get up. You have until dawn.
      ru: Да встаньте же. У вас время до рассвета.
  * [friendship -= 2] Tamsin, help me.
    ru: Тамсин, выручай.
    do Currency.Courage += 3
    Tamsin (angry): Whoever lifts an axe before dawn can swim to market from now on!
      ru: Кто возьмётся за топор до рассвета, тот на ярмарку будет добираться вплавь!
label aside
if Story.HeardFiddle == true
  Main: Alderman, who in your house played the fiddle?
    ru: Староста, а кто у вас в доме играл на скрипке?
  Hale (sad): Nobody. There is one on the wall. I dust it every day, and I have no idea why.
    ru: Никто. Висит одна на стене. Я каждый день стираю с неё пыль и сам не знаю зачем.
else
  Teller: As he turns away he is humming three bars of a dance. He does not seem to know it.
    ru: Отворачиваясь, он напевает три такта какого-то танца. И сам, похоже, этого не замечает.

scene plans at cottage
music Adventure
Corin: The tracks lead to the Hollow, where the First Tree grows. Edda was the only one who knew the way.
  ru: Следы ведут в Лощину, к Первому дереву. Дорогу туда знала одна Эдда.
Tamsin (happy): She taught it to us as a skipping rhyme! "Past the bright and past the sweet, follow water with your feet."
  ru: Она же научила нас считалке! «Мимо света, мимо мёда, ты иди, куда и воды».
Main: "And if you hear your own name said, do not ever turn your head."
  ru: «А окликнут со спины — не гляди, то лгут огни».
Corin (surprised): And you skipped to that? As children?
  ru: И под это вы прыгали через верёвочку? В детстве?
Teller: He hands you a lantern. It has been polished, and he is pretending that it always looks like that.
  ru: Он протягивает тебе фонарь. Фонарь начищен до блеска, а Корин делает вид, что так всегда и было.
ask Main: There is an hour before the moon is up.
  ru: До восхода луны ещё час.
  * Eat supper, all together.
    ru: Поужинать всем вместе.
    do Currency.Friendship += 2
    Teller: Bread, cheese and three people talking at once. The house seems to remember how it is done.
      ru: Хлеб, сыр и три голоса наперебой. Дом понемногу вспоминает, как это бывает.
  * [premium -= 8] Sit with Corin.
    ru: Посидеть с Корином.
    music Romance
    do Story.CorinTrusts = true; Currency.Friendship += 3
    remember
    Corin (sad): I came here to leave a memory of the war. She made me weed for a week first. By Sunday I had told it all to the carrots.
      ru: Я пришёл сюда оставить память о войне. А она велела сперва неделю полоть. К воскресенью я всё рассказал морковке.
    Corin (happy): So I kept it. I'm glad. It is the reason I can tell that this is a good evening.
      ru: Так она при мне и осталась. И хорошо. Иначе откуда бы мне знать, что этот вечер — славный.

scene forest at hollow
music Fear
checkpoint stream
Teller: The forest closes behind you. Within a hundred steps the others' lanterns are lost in the mist.
  ru: Лес смыкается за спиной. Через сотню шагов фонари друзей тонут в тумане.
Teller: The path forks. To the right, warm windows and a smell of honey. To the left, a black stream.
  ru: Тропа раздваивается. Справа тёплые окна и запах мёда. Слева чёрный ручей.
ask Main: How did the rhyme go?
  ru: Как там было в считалке?
  * Wade down the stream.
    ru: Идти по ручью.
    do Currency.Courage += 1
  * Make for the windows.
    ru: Идти к окнам.
    Teller: You walk for an hour, and the windows come no closer. They are toadstools. Ahead of you is a fork that you have seen before.
      ru: Ты идёшь целый час, а окна не приближаются. Это светятся поганки. Впереди знакомая развилка.
    rewind stream
label voice
Teller: The water is so cold that it rings. Brambles tear at your sleeves and leave their signature on your cheek.
  ru: Вода такая холодная, что звенит. Ежевика рвёт рукава и расписывается у тебя на щеке.
do Clothes.Main = 3
Main (angry): Could she not have made up a rhyme about a road?
  ru: Неужели нельзя было сочинить считалку про дорогу?
Teller: Then, just behind you, in your grandmother's voice: "pname, love. You've dropped your mitten."
  ru: И тут за самой спиной бабушкин голос: «pname, родная, ты варежку обронила».
ask Main timed: It is exactly her voice.
  ru: Это в точности её голос.
  * Keep walking.
    ru: Идти дальше.
    do Currency.Courage += 2
    Main (sad): I know, Gran. I'll come back for it.
      ru: Знаю, бабушка. Я за ней вернусь.
  * Call out to my friends.
    ru: Позвать друзей.
    do Currency.Friendship += 1
    Teller: Two voices answer from up ahead, real and out of breath. The third falls silent.
      ru: Впереди откликаются два голоса, настоящие и запыхавшиеся. Третий смолкает.
  * Turn round.
    ru: Обернуться.
    Teller: There is nobody there. The mist gently takes the whole day out of your head, and you are standing in the square again.
      ru: Позади никого. Туман бережно вынимает у тебя из памяти весь этот день, и ты снова стоишь на площади.
    restart
label arrival
music Drama
Tamsin (happy): There you are! You look as if you had fought a hedge and lost.
  ru: Вот ты где! Вид такой, будто ты дралась с изгородью и проиграла.
if Story.CorinTrusts == true
  Corin (happy): I was not worried. I merely searched the entire forest.
    ru: Я не волновался. Я просто обыскал весь лес.
Teller: The mist parts. Before you stands a tree as old as the hill, and at its roots, with its legs folded under it, lies the stag.
  ru: Туман расступается. Перед вами дерево, древнее, как сам холм, а у его корней, подогнув ноги, лежит олень.
Sec_Stag: I set them down for a moment. Now I find that I cannot get up.
  ru: Я прилёг всего на минуту. А встать уже не могу.
