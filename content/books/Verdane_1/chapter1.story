scene ferry at ferry
music Adventure
Teller [t1]: The letter was three lines long. Your grandmother is dead. The orchard is yours. Come before the lights go out.
  ru: В письме было три строки. Бабушка умерла. Сад теперь твой. Приезжай, пока не погасли огни.
Teller: Seven years ago you swore never to cross this lake again. Oddly, you cannot remember why.
  ru: Семь лет назад ты поклялась никогда больше не переплывать это озеро. Странно, но ты не помнишь почему.
Tamsin (surprised): pname? It is you! I nearly charged you the strangers' fare.
  ru: pname? Это и правда ты! А я чуть не взяла с тебя как с приезжей.
Teller [t2]: Tamsin has her father's boat now, and the same freckles she had when you stole plums together.
  ru: Тамсин досталась отцовская лодка. А веснушки всё те же, что и в пору, когда вы вместе таскали сливы.
ask Main: What do I say after seven years?
  ru: Что сказать после семи лет молчания?
  * I missed you.
    ru: Я скучала.
    do Currency.Friendship += 2
    Tamsin (happy): Good. I missed you too, and it would have been embarrassing to do it alone.
      ru: Вот и славно. Я тоже, а скучать в одиночку было бы обидно.
  * Give me an oar.
    ru: Дай-ка весло.
    do Currency.Courage += 2
    Tamsin (happy): Still can't sit in a boat like a lady. Here. Try not to drown us.
      ru: Так и не научилась сидеть в лодке смирно. Держи. Только не утопи нас.
Teller [t3]: The hill of Verdane rises from the mist. Once it shone like a chandelier. Now half of it is dark.
  ru: Из тумана встаёт холм Вердейна. Когда-то он сиял, как люстра. Теперь половина его темна.
Main (sad): How long has it been like this?
  ru: И давно он такой?
Tamsin (sad): Since the funeral. A tree every night. And the alderman has ordered axes.
  ru: С самых похорон. По дереву за ночь. А староста уже заказал топоры.

scene orchard at orchard
music Romance
Teller: The gate knows your hand. Beyond it the apples hang glowing, each with a small slow flame for a core.
  ru: Калитка узнаёт твою руку. За ней светятся яблоки, и в каждом вместо сердцевины теплится огонёк.
Teller: When someone in Verdane had a memory too heavy to carry, they brought it here, and your grandmother hung it on a bough.
  ru: Если кому-то в Вердейне было не под силу носить воспоминание, его приносили сюда, и бабушка вешала его на ветку.
Corin (angry): Stand where you are! The orchard is closed by order of the alderman.
  ru: Стой, где стоишь! Сад закрыт по приказу старосты.
Main (surprised): Closed to its owner?
  ru: Даже для хозяйки?
Corin (surprised): You're Edda's granddaughter. Forgive me. Corin, the night warden. I have been guarding these trees for a month.
  ru: Так вы внучка Эдды. Простите. Я Корин, ночной сторож. Уже месяц стерегу эти деревья.
Corin (sad): And not well. I have never so much as seen the thief.
  ru: И плохо стерегу. Вора я даже не видел.
ask Main: He looks as if he has not slept for a month, either.
  ru: Похоже, он весь этот месяц и не спал.
  * We'll watch together tonight.
    ru: Сегодня посторожим вместе.
    do Currency.Friendship += 1; Story.CorinTrusts = true
    remember
    Corin (happy): I would like that. The apples are poor company. They only ever talk about the past.
      ru: Буду рад. Из яблок неважные собеседники: у них все разговоры о прошлом.
  * Then I'll catch him myself.
    ru: Тогда я поймаю его сама.
    do Currency.Courage += 1
    Corin: You sound just like her. She frightened me too.
      ru: Вы говорите совсем как она. Её я тоже побаивался.
label bough
Teller: A low bough nods by your cheek. From inside the nearest apple comes, very faintly, the sound of a fiddle.
  ru: У самой щеки качается ветка. Из ближнего яблока едва слышно доносится скрипка.
ask Main: It is someone else's memory. But it is so close.
  ru: Это чужое воспоминание. Но оно так близко.
  * Leave it in peace.
    ru: Не тревожить его.
    Teller: You let the bough go. The fiddle follows you a little way up the path.
      ru: Ты отпускаешь ветку. Скрипка ещё немного провожает тебя по тропе.
  * [premium -= 5] Hold it to my ear.
    ru: Поднести к уху.
    do Story.HeardFiddle = true; Currency.Courage += 1
    remember
    Teller: A kitchen, long ago. A little girl is playing badly, and a big man in a chain of office is dancing with a broom.
      ru: Кухня, много лет назад. Девочка фальшивит на скрипке, а грузный человек с цепью старосты отплясывает с метлой.
    Main (sad): But this is a happy one. Who would give away a happy one?
      ru: Но оно же счастливое. Кто станет отдавать счастливое?

scene cottage at cottage
music Drama
Teller: Tamsin has lit the hearth. Grandmother's shawl still lies on the chair, holding the shape of her shoulders.
  ru: Тамсин растопила очаг. На стуле лежит бабушкина шаль, всё ещё хранящая форму её плеч.
Teller: On the table is the ledger: forty years of names, each with the number of a tree. The last column is headed "Returned".
  ru: На столе книга записей: имена за сорок лет, и при каждом номер дерева. Последняя графа озаглавлена «Возвращено».
Main (surprised): Returned? I thought people left them here for good.
  ru: Возвращено? Я думала, их оставляют навсегда.
Tamsin: So did everyone. Look, that column has been empty for seven years. Ever since she stopped going down to the village.
  ru: Все так думали. Смотри, эта графа пустует семь лет. С тех пор, как она перестала спускаться в деревню.
Teller: The last page is fastened with a small brass lock.
  ru: Последняя страница заперта на медный замочек.
ask Main: What was she hiding?
  ru: Что же она прятала?
  * It can wait until morning.
    ru: Это подождёт до утра.
    Tamsin: Seven years away, and you come back patient. The city has ruined you.
      ru: Семь лет — и ты вернулась терпеливой. Город тебя испортил.
  * [keys -= 1] Unlock the page.
    ru: Отпереть страницу.
    do Story.ReadLedger = true
    remember
    Teller: One entry, in a hand that shook. "pname. The First Tree. Not ripe yet."
      ru: Одна запись, сделанная дрожащей рукой: «pname. Первое дерево. Ещё не созрело».
  * [friendship >= 3] Tamsin, do you know?
    ru: Тамсин, ты знаешь?
    do Story.ReadLedger = true
    Tamsin (sad): I rowed you away that night. You cried all the way up the hill, and came down dry-eyed. I think one of those apples is yours.
      ru: В ту ночь тебя увозила я. На холм ты шла в слезах, а спустилась с сухими глазами. Думаю, одно из этих яблок твоё.
  * [premium -= 2] Grandmother's hairpin.
    ru: Бабушкиной шпилькой.
    do Story.ReadLedger = true
    Teller: The lock gives with a click you remember in your fingers. One entry, in a hand that shook. "pname. The First Tree. Not ripe yet."
      ru: Замок поддаётся с щелчком, который помнят твои пальцы. Одна запись, сделанная дрожащей рукой: «pname. Первое дерево. Ещё не созрело».
label alarm
music Fear
Teller: Outside the window, a whole tree goes dark at once.
  ru: За окном разом гаснет целое дерево.

scene thief at orchard
Teller: It stands among the trunks, as pale as breath on glass: a stag, taller than the cottage door, its antlers hung with stolen lights.
  ru: Он стоит меж стволов, бледный, как дыхание на стекле: олень ростом выше двери, и рога его увешаны крадеными огнями.
Corin (surprised): It's coming this way. pname, move!
  ru: Он идёт прямо сюда. pname, берегитесь!
ask Main timed: The hooves make no sound at all.
  ru: Копыта ступают совершенно беззвучно.
  * Stand my ground.
    ru: Не двигаться с места.
    do Currency.Courage += 1
    Teller: The stag stops a hand's breadth from your face. It smells of frost and cider.
      ru: Олень замирает в ладони от твоего лица. От него пахнет морозом и сидром.
  * Pull Corin aside.
    ru: Оттащить Корина.
    do Currency.Friendship += 1
    Teller: You both land in the wet grass. The stag bends over you, more tired than fierce.
      ru: Вы оба падаете в мокрую траву. Олень склоняется над вами, и видно, что он не зол, а измучен.
Sec_Stag: You are late, keeper. They are ripe, and nobody comes, and I cannot carry many more.
  ru: Ты опоздала, хранительница. Они созрели, никто за ними не идёт, а мне больше не унести.
Teller: It turns towards the forest.
  ru: Он поворачивает к лесу.
ask Main: In a moment it will be gone.
  ru: Ещё миг, и он исчезнет.
  * Let it go, for tonight.
    ru: Отпустить его. Пока что.
    Teller: The lights sway away between the trees, like a town being carried off in the night.
      ru: Огни, покачиваясь, уплывают за деревья, будто кто-то уносит в ночь целый город.
  * [courage -= 5] Seize an antler.
    ru: Схватить за рог.
    do Currency.Friendship += 2
    Teller: For one heartbeat you bear a hundred strangers' griefs. Then your fingers open. So that is what it has been carrying.
      ru: Один удар сердца ты держишь сотню чужих печалей. Потом пальцы разжимаются. Так вот что он носит.
Corin: That was no thief, was it?
  ru: Это ведь был не вор?
Main: No. I think it was the only one here still doing its job.
  ru: Нет. Кажется, он тут единственный, кто ещё делает свою работу.
