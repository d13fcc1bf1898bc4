scene masque at ballroom
music Romance
Teller: Four hundred guests, and not one face. For the first time in your life you are in a room where everyone is a forgery.
  ru: Четыреста гостей и ни одного лица. Впервые в жизни ты в зале, где подделка — каждый.
Voss: The letter. Thank you. Enjoy the ices; they are paid for out of the dyke fund.
  ru: Письмо. Благодарю. Угощайтесь мороженым, оно оплачено из денег на дамбу.
Teller: You retreat behind a pillar. Someone is already hiding there, with her shoes in her hand.
  ru: Ты отступаешь за колонну. Там уже кто-то прячется, держа туфли в руке.
Odile (happy): There's room for two. You have ink on your finger. So have I. Do you write anything good?
  ru: Места хватит на двоих. У вас палец в чернилах. У меня тоже. Пишете что-нибудь стоящее?
ask Main: I know that ink. I spent all night matching it.
  ru: Знакомые чернила. На подбор таких ушла вся ночь.
  * Nothing I could sign.
    ru: Ничего, что можно подписать.
    do Currency.Honour += 1
    Odile (sad): And I sign all day, and none of it is mine. Between us we would make one author.
      ru: А я подписываю с утра до ночи, и всё не моё. Из нас двоих вышел бы один автор.
  * [premium -= 8] Ask her to dance.
    ru: Пригласить на танец.
    do Currency.Wit += 3; Currency.Honour += 1
    Teller: She dances barefoot and counts under her breath. Not the steps: the candles, and what they cost.
      ru: Она танцует босиком и шёпотом считает. Не шаги, а свечи и во что они обошлись.
    Odile (happy): Thank you. For three minutes nobody wanted anything from me.
      ru: Спасибо. Целых три минуты от меня никто ничего не хотел.

scene midnight at ballroom
music Battle
do Clothes.Odile = 1
Teller: The clock strikes. The masks come off. Voss mounts the stairs and reads your work aloud, with feeling.
  ru: Бьют часы. Маски сняты. Восс поднимается на лестницу и с чувством читает твоё сочинение.
Voss (angry): Treason, in her own hand! Will Your Grace deny it?
  ru: Измена, писанная её собственной рукой! Станете отрицать, ваша светлость?
Odile (surprised): It is my hand. I never wrote it, but it is my hand.
  ru: Рука моя. Я этого не писала, но рука моя.
Teller: The guards look at one another. Nobody is looking at you. The door is nine steps away.
  ru: Стражники переглядываются. На тебя никто не смотрит. До двери девять шагов.
ask Main: Nine steps, and a full purse.
  ru: Девять шагов и полный кошелёк.
  * I wrote that letter.
    ru: Это письмо — моя работа.
    do Currency.Honour += 3
  * [wit -= 5] Produce another.
    ru: Достать второе.
    do Currency.Honour += 1
    Main (happy): And here is the chancellor's confession, in his own hand! Either both are true, my lord, or handwriting proves nothing.
      ru: А вот признание канцлера, его собственной рукой! Либо верны оба письма, сударь, либо почерк ничего не доказывает.
    goto fall
  * Walk to the door.
    ru: Пойти к двери.
    do Currency.Honour -= 4
    goto flight
Voss (happy): A lunatic. Can you prove it?
  ru: Бред. Чем докажете?
if Story.Flaw == true
  Main: The last word. It is spelled correctly.
    ru: Последнее слово. Оно написано без ошибки.
  Teller: There is a silence. Then the whole council, who have been reading her notes for years, say together: "Forgery."
    ru: Тишина. Потом весь совет, годами читавший её записки, хором произносит: «Подделка».
else
  Teller: You borrow a dance card and write the letter again with your eyes shut. Then, in the chancellor's hand, a receipt for it.
    ru: Ты берёшь чью-то бальную книжку и вслепую пишешь письмо заново. А потом, рукой канцлера, расписку в его получении.
label fall
if Story.LucanKnows == true
  Lucan (happy): Going somewhere, Chancellor? I was advised to stand just here.
    ru: Уходите, канцлер? А мне как раз посоветовали стоять тут.
else
  Teller: Voss leaves by the window. The canal, undredged for years thanks to him, holds him by the knees until the guards come.
    ru: Восс уходит через окно. Канал, по его милости годами не чищенный, держит его за колени до прихода стражи.

scene verdict at study
music Romance
Odile: The law says that I must take the hand that forged my name.
  ru: По закону я обязана забрать руку, подделавшую моё имя.
if Currency.Honour > 6
  Odile (happy): So I am taking it, with the rest of you attached. I need a secretary who can spell.
    ru: Вот я её и забираю, вместе со всем остальным. Мне нужен секретарь, который умеет писать без ошибок.
else
  Odile: So I am taking it for two years, to copy out the dyke accounts. After that we shall see what you are.
    ru: Вот я её и забираю на два года: переписывать счета за дамбу. А там посмотрим, что вы за человек.
Teller: She pushes the paper across for you to sign. It takes a moment to remember how. Then you write: pname.
  ru: Она подвигает бумагу на подпись. Не сразу вспоминается, как это делается. Потом ты выводишь: pname.
end

scene flight at canal
music Drama
Teller: Nobody stops you. The night boat is waiting, and the purse is as heavy as he promised.
  ru: Никто тебя не останавливает. Ночная лодка ждёт, и кошелёк тяжёл, как было обещано.
if Story.Flaw == true
  Teller: Weeks later you hear that a clerk noticed one well-spelled word, and that she is free. Nobody knows whom to thank.
    ru: Спустя недели доходит весть: какой-то писарь заметил одно слово без ошибки, и она свободна. Кого благодарить, никто не знает.
else
  Teller: That winter the dyke gives way. You read about it in another city, under another name.
    ru: Той же зимой прорывает дамбу. Ты читаешь об этом в другом городе и под другим именем.
Teller: At the inn they ask you to sign the book. The pen hangs over the page for a long time.
  ru: В гостинице просят расписаться в книге. Перо долго висит над страницей.
end
