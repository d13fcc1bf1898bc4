# The hero may be a man or a woman: the Russian keeps to forms that fit both.
scene order at study
music Drama
Teller: In Brivant everything floats: the houses, the prices, the truth. You make your living from the last of these.
  ru: В Бриванте всё плывёт: дома, цены, правда. Ты зарабатываешь на последней.
Teller: Love letters for the tongue-tied, sick notes for clerks. You can write in any hand, and have half forgotten your own.
  ru: Любовные письма для робких, записки о хвори для писарей. Тебе даётся любой почерк, а свой почти забылся.
Voss: pname, I believe. Don't get up. I have here eleven letters that I never wrote, and even I am moved by them.
  ru: pname, полагаю. Не вставайте. Вот одиннадцать писем, которых я не писал, и даже меня они растрогали.
Main (surprised): Chancellor Voss. I can explain.
  ru: Канцлер Восс! Я всё объясню.
Voss (happy): To a hangman, if you like. Or you can write a twelfth. From the duchess, promising our sea gates to the enemy.
  ru: Палачу, если угодно. Или напишите двенадцатое. От герцогини: она обещает врагу наши морские ворота.
ask Main: He has put a purse on the desk, and beside it a short piece of rope.
  ru: Он кладёт на стол кошелёк, а рядом обрывок верёвки.
  * I'll need a sample of her hand.
    ru: Мне нужен образец почерка.
    do Currency.Wit += 2
    Voss: A professional. How restful.
      ru: Сразу видно мастера. Какое облегчение.
  * She has done nothing wrong.
    ru: Она ни в чём не виновата.
    do Currency.Honour += 2
    Voss (angry): She has begun to read the accounts. In a ruler there is no graver fault.
      ru: Она начала читать счета. Для правителя нет порока хуже.
  * Double the purse.
    ru: Удвойте плату.
    do Currency.Honour -= 2; Currency.Wit += 3
    Voss (happy): Done. I do like to know what a person costs.
      ru: Идёт. Люблю знать, сколько стоит человек.
Voss: Bring it to the masque tomorrow. It will be read out at midnight.
  ru: Принесёте завтра на маскарад. Его огласят в полночь.

scene bridge at canal
music Adventure
Teller: He has left you a page of her notebook. You read it on the bridge, where the light is free.
  ru: Он оставил листок из её записной книжки. Ты читаешь его на мосту, где свет бесплатный.
Teller: "Dyke money: where does it go? Ask V. again. Orphanage roof. Learn to spell 'necessary'."
  ru: «Деньги на дамбу: куда уходят? Ещё раз спросить В. Крыша приюта. Запомнить, как пишется „искусство“».
Main (sad): Oh, no. I like her.
  ru: Только не это. Она мне нравится.
Lucan: The chancellor's boat lay at your door for an hour. Captain Lucan, of the duchess's guard. Is he a customer?
  ru: Лодка канцлера час простояла у вашей двери. Капитан Лукан, стража герцогини. Он ваш заказчик?
ask Main: He has an honest face. Those are so hard to read.
  ru: У него честное лицо. Такие читать труднее всего.
  * Stay near her at midnight.
    ru: В полночь будьте рядом с ней.
    do Currency.Honour += 2; Story.LucanKnows = true
    remember
    Lucan (surprised): That is either a threat or the bravest thing I have heard all week. I shall be there.
      ru: Это либо угроза, либо самое смелое, что я слышал за неделю. Буду.
  * [wit -= 2] He wanted a love poem.
    ru: Он заказал сонет.
    do Currency.Honour -= 1
    Lucan (happy): Voss? I did not know that anything rhymed with "excise".
      ru: Восс? Не знал, что есть рифма к слову «акциз».

scene night at study
music Fear
Teller: By the third candle you have her loops, her haste, the way she leans on a full stop. The letter is perfect.
  ru: К третьей свече тебе послушны её петли, её спешка, её нажим на точке. Письмо безупречно.
Teller: Only the last sentence is left: "Do whatever is necessary."
  ru: Осталась последняя фраза: «Полагаюсь на ваше искусство».
ask Main: The duchess has never once spelled that word correctly.
  ru: Герцогиня ни разу в жизни не написала это слово правильно.
  * Spell it right. She never would.
    ru: Написать без ошибки, не как она.
    do Story.Flaw = true; Currency.Honour += 1; Currency.Wit += 1
    remember
    Main (happy): The first mistake of my career, and it isn't even a mistake.
      ru: Первая ошибка за всю мою службу перу, да и та не ошибка.
  * Misspell it. Perfect is perfect.
    ru: С ошибкой. Подделка так подделка.
    do Currency.Honour -= 2
    Teller: It is your masterpiece. You turn it face down so as to be able to sleep.
      ru: Это твой шедевр. Ты переворачиваешь его лицом вниз, иначе не уснуть.
Teller: In the morning a theatre owner who owes you three good reviews sends round a trunk of costumes.
  ru: Утром хозяин театра, задолжавший тебе за три хвалебные рецензии, присылает сундук с костюмами.
wardrobe
  * (current) My own clothes
    ru: Своя одежда
    Main: At a masque, nobody will believe that this isn't a costume.
      ru: На маскараде никто не поверит, что это не костюм.
  * (3) Plum velvet
    ru: Лиловый бархат
    Main (happy): I look like someone who has never had to read a bill.
      ru: Вид такой, будто мне в жизни не приносили счетов.
  * (4) [premium -= 10] Pearl and gold
    ru: Жемчуг и золото
    do Currency.Wit += 3
    Main (happy): If I am to be hanged, let them at least remember the outfit.
      ru: Если уж повесят, пусть хоть запомнят наряд.
Teller: The letter goes into your sleeve. Across the water, the palace is lighting its windows.
  ru: Письмо ложится в рукав. За каналом дворец зажигает окна.
