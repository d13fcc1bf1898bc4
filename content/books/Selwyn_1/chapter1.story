scene waiting at roof
music Romance
Teller: For a year he has borrowed the same book from your library every Tuesday. Today there was a note in it: "Comet. Roof. Eleven. Please."
  ru: Целый год он каждый вторник брал у тебя в библиотеке одну и ту же книгу. Сегодня в ней была записка: «Комета. Крыша. В одиннадцать. Пожалуйста».
Rowan (surprised): pname! You came. I had only prepared for the other case.
  ru: pname! Вы пришли. А я готовился только к другому исходу.
ask Main: He has brought a rug, two candles and a diagram.
  ru: Он принёс плед, две свечи и чертёж.
  * I never miss a comet.
    ru: Я не пропускаю комет.
    do Currency.Charm += 1
    Rowan (happy): This one comes every four hundred years, so that is quite a record.
      ru: Эта прилетает раз в четыреста лет, так что у вас завидный стаж.
  * I came for the astronomer.
    ru: Я пришла ради астронома.
    do Currency.Charm += 2
    Teller: Even by starlight you can see his ears change colour.
      ru: Даже при звёздах видно, как у него меняют цвет уши.
Teller: Eleven strikes. Then a quarter past. The sky is magnificent, and has no comet in it whatever.
  ru: Бьёт одиннадцать. Потом четверть. Небо великолепно, и кометы на нём нет совершенно.
Rowan (sad): Six years of calculations. I am so sorry. I wanted to give you something nobody else could.
  ru: Шесть лет расчётов. Простите. Я хотел подарить вам то, чего никто другой не сможет.
Main: Show me the sums.
  ru: Покажите вычисления.

scene sums at library
Teller: Forty pages of small, beautiful figures. From last spring onwards, your name keeps appearing in the margins.
  ru: Сорок страниц мелких красивых цифр. С прошлой весны на полях то и дело встречается твоё имя.
Teller: On page thirty-one it has strayed into an equation, and he has carried it as a one.
  ru: На тридцать первой странице оно забрело в уравнение, и он принял его за единицу.
ask Main: So the comet is exactly one hour late, and it is my fault.
  ru: Значит, комета опоздает ровно на час, и виновата я.
  * Point to it without a word.
    ru: Молча показать пальцем.
    do Currency.Charm += 1
    Rowan (surprised): Oh. Oh, no. Midnight! It's at midnight! Run!
      ru: Ох. О нет. В полночь! Она будет в полночь! Бежим!
  * [premium -= 5] Write his name by it.
    ru: Вписать рядом его имя.
    do Currency.Charm += 3
    Main (happy): There. One on each side. Now it balances.
      ru: Вот. По одному с каждой стороны. Теперь сходится.
    Rowan (happy): That is not how algebra works. Please never correct it.
      ru: Алгебра устроена не так. Пожалуйста, никогда это не исправляйте.

scene comet at comet
Teller: It rises over the chimneys on the last stroke of twelve, trailing a veil half the sky long.
  ru: С двенадцатым ударом она встаёт над трубами, и шлейф её тянется на полнеба.
Main (surprised): Rowan, you aren't looking. You have waited six years!
  ru: Роуэн, вы не смотрите. Вы же ждали шесть лет!
Rowan (happy): I know where it is.
  ru: Я и так знаю, где она.
ask Main: It will be four hundred years before the next chance.
  ru: Следующего случая ждать четыреста лет.
  * Take his hand.
    ru: Взять его за руку.
    Teller: His fingers are cold and inky. Neither of you writes down a single observation.
      ru: Пальцы у него холодные и в чернилах. Ни одного наблюдения в ту ночь не записано.
  * [charm >= 3] Kiss him.
    ru: Поцеловать его.
    Teller: His glasses get in the way, and then they don't. The comet, being well brought up, goes behind a cloud.
      ru: Сначала мешают очки, потом уже нет. Комета, как особа воспитанная, заходит за облако.
Teller: On Tuesday he returns the book. He has never, he admits, got past the first page.
  ru: Во вторник он возвращает книгу. И признаётся, что так и не продвинулся дальше первой страницы.
end
