scene departure at platform
music Adventure
Teller: The Harrowin line is to close for want of passengers. You are the inspector sent to ride the last train and sign the form.
  ru: Ветку на Харроуин хотят закрыть: нет пассажиров. Ты инспектор, и тебе поручено проехать последним рейсом и подписать акт.
Pike (sad): Two passengers a night is the minimum, Inspector, and we have always had two. And now they want to check.
  ru: Норма — два пассажира за рейс, инспектор. У нас всегда и было двое. А теперь говорят, надо проверить.
Main: Head office only wants them counted, Mr Pike. If there are two, the line may stay.
  ru: Управление лишь хочет их пересчитать, мистер Пайк. Если их двое, ветку могут и оставить.

scene tunnel at carriage
music Fear
Teller: You are on your way to count them when the train enters a tunnel. The lamps go out. A woman cries out.
  ru: Ты как раз идёшь считать, когда поезд ныряет в туннель. Гаснут лампы. Вскрикивает женщина.
Ashby (surprised): My husband! He was sitting right there, and now he is gone!
  ru: Мой муж! Он сидел вот тут, а теперь его нет!
Pike: It's true, I clipped his ticket myself. So that's two passengers. One of them mislaid.
  ru: Верно, я сам пробил его билет. Стало быть, пассажиров двое. Один затерялся.
ask Main: A hat, two cups, a shut window. Where do I begin?
  ru: Шляпа, две чашки, закрытое окно. С чего начать?
  * The teacups.
    ru: С чашек.
    do Currency.Clues += 2
    Teller: His cup is full. Inside it are dozens of fine brown rings, all at the same height. It has been poured many times, and never drunk.
      ru: Его чашка полна. Внутри въелся бурый ободок, ровно на одной высоте. Её наливали много раз и ни разу не отпили.
  * The window.
    ru: С окна.
    do Currency.Clues += 1
    Teller: It was painted shut years ago. Nobody has left this way, not even a draught.
      ru: Раму закрасили много лет назад. Этим путём не выходил никто, даже сквозняк.
Main: Describe your husband, Mrs Ashby.
  ru: Опишите мужа, миссис Эшби.
Ashby (happy): Tall. Terrible at crosswords. He proposed to me in that tunnel, because he hadn't the nerve in daylight.
  ru: Высокий. Ужасно разгадывает кроссворды. Сделал мне предложение в этом туннеле: при свете не хватало духу.
ask Main: Six minutes to Harrowin.
  ru: До Харроуина шесть минут.
  * Look at the hat.
    ru: Осмотреть шляпу.
    do Currency.Clues += 1
    Teller: It is beautifully brushed, and smells only of camphor. It is raining outside, and the hat is dry.
      ru: Она безупречно вычищена и пахнет одной камфарой. На улице дождь, а шляпа сухая.
  * [premium -= 5] See Pike's cash book.
    ru: Проверить кассу.
    do Currency.Clues += 2
    Teller: Every night for six years the second fare has been paid in small coins. On pay days, in new ones.
      ru: Шесть лет подряд второй билет оплачен мелочью. А в дни получки — новенькими монетами.
music Drama
Pike (sad): Well, Inspector? What will you put?
  ru: Ну что, инспектор? Что запишете?
ask Main: They are both holding their breath.
  ru: Оба затаили дыхание.
  * He never boarded.
    ru: Он не садился в поезд.
  * [clues >= 3] You buy his ticket, Pike.
    ru: Билет покупаете вы.
    Pike (surprised): It's only fourpence, ma'am. I never meant her to know.
      ru: Всего-то четыре пенса, мэм. Я не хотел, чтобы она знала.
    Ashby: Of course I knew, Albert. Why do you think I bring a second cup?
      ru: Разумеется, я знала, Альберт. Для кого, по-вашему, я вожу вторую чашку?
Ashby (sad): Henry is in the churchyard at Harrowin. I go every evening to tell him the crossword. There is no road, you see.
  ru: Генри лежит на кладбище в Харроуине. Я каждый вечер езжу читать ему кроссворд. Другой дороги туда нет.
Teller: The brakes begin to sing. The form has one box: number of passengers.
  ru: Запевают тормоза. В акте одна графа: число пассажиров.
ask Main: I have never signed anything untrue.
  ru: Я ни разу не подписывала неправды.
  * When does your shift end, Pike?
    ru: Когда у вас конец смены, Пайк?
    Pike (surprised): Why, at ten. That was a minute ago.
      ru: В десять. То есть минуту назад.
    Main (happy): Then you are a member of the public with a valid ticket. Sit down and drink your tea. Two.
      ru: Значит, вы частное лицо с оплаченным билетом. Садитесь и пейте чай. Двое.
  * Buy a season ticket myself.
    ru: Самой купить сезонный билет.
    Main (happy): I am told that the air in Harrowin is excellent. And I am good at crosswords. Two.
      ru: Говорят, в Харроуине превосходный воздух. А кроссворды мне удаются. Двое.

scene arrival at platform
music Romance
Teller: The line is still open. On the platform Mr Pike holds an umbrella over Mrs Ashby, and gets thoroughly wet.
  ru: Ветку не закрыли. На перроне мистер Пайк держит зонт над миссис Эшби и сам промокает до нитки.
end
