scene lighthouse at coast
music Drama
Teller: A hundred years ago the sea took old Morvaine, chapel and all. Ever since, its bell has rung under the water before every storm.
  ru: Сто лет назад море забрало старый Морвен вместе с часовней. С тех пор перед каждой бурей под водой звонит её колокол.
  de: Vor hundert Jahren holte das Meer das alte Morvaine samt Kapelle. Seitdem läutet ihre Glocke vor jedem Sturm unter Wasser.
  fr: Il y a cent ans, la mer a pris le vieux Morvaine et sa chapelle. Depuis, sa cloche sonne sous l’eau avant chaque tempête.
  es: Hace cien años el mar se llevó el viejo Morvaine con su capilla. Desde entonces su campana suena bajo el agua antes de cada tormenta.
Yann (happy): So you're pname, the new keeper. You can throw that barometer away. We have the bell.
  ru: Так это ты pname, новая смотрительница. Барометр можешь выбросить. У нас есть колокол.
  de: Du bist also pname, die neue Wärterin. Das Barometer kannst du wegwerfen. Wir haben die Glocke.
  fr: Alors c’est toi, pname, la nouvelle gardienne. Tu peux jeter ce baromètre. Nous, on a la cloche.
  es: Así que tú eres pname, la nueva farera. Puedes tirar ese barómetro. Tenemos la campana.
Main (surprised): But it's dropping like a stone. Why are all the boats out?
  ru: Но он падает камнем. Почему все лодки в море?
  de: Aber es fällt wie ein Stein. Warum sind alle Boote draußen?
  fr: Mais il tombe comme une pierre. Pourquoi tous les bateaux sont-ils sortis ?
  es: Pero está cayendo en picado. ¿Por qué han salido todas las barcas?
Yann (sad): Because it hasn't rung. Both my sons are out there.
  ru: Потому что он не звонил. Там оба моих сына.
  de: Weil sie nicht geläutet hat. Meine beiden Söhne sind da draußen.
  fr: Parce qu’elle n’a pas sonné. Mes deux fils sont là-bas.
  es: Porque no ha sonado. Mis dos hijos están ahí fuera.
Teller: The tide draws back, farther than any tide should. Steps appear, leading down to a spire.
  ru: Вода отступает дальше, чем в любой отлив. Открываются ступени, ведущие вниз, к шпилю.
  de: Die Ebbe weicht weiter zurück, als sie dürfte. Stufen tauchen auf, die zu einem Kirchturm hinabführen.
  fr: La mer se retire plus loin qu’aucune marée. Des marches apparaissent, qui descendent vers un clocher.
  es: La marea se retira más de lo que debería. Aparecen unos escalones que bajan hacia un campanario.
ask Main: It looks like an invitation.
  ru: Похоже на приглашение.
  de: Das sieht nach einer Einladung aus.
  fr: On dirait une invitation.
  es: Parece una invitación.
  * Go down at once.
    ru: Спуститься сейчас же.
    de: Sofort hinabsteigen.
    fr: Descendre tout de suite.
    es: Bajar ahora mismo.
    do Currency.Resolve += 2
  * Leave Yann the lamp first.
    ru: Сперва доверить Янну лампу.
    de: Erst Yann die Lampe geben.
    fr: Confier d’abord la lampe à Yann.
    es: Dejar antes la lámpara a Yann.
    do Currency.Resolve += 1
    Yann: It will burn if I have to feed it my boots.
      ru: Будет гореть, даже если придётся сжечь сапоги.
      de: Sie wird brennen, und wenn ich meine Stiefel verheize.
      fr: Elle brûlera, même s’il faut y mettre mes bottes.
      es: Arderá aunque tenga que echarle mis botas.

scene below at chapel
music Fear
Teller: The sea closes over your head and politely lets you breathe. Under the great bell sits a girl with her hands in her lap.
  ru: Море смыкается над головой и вежливо позволяет дышать. Под большим колоколом, сложив руки, сидит девушка.
  de: Das Meer schließt sich über dir und lässt dich höflich atmen. Unter der großen Glocke sitzt ein Mädchen, die Hände im Schoß.
  fr: La mer se referme sur toi et te laisse poliment respirer. Sous la grande cloche, une jeune fille est assise, les mains sur les genoux.
  es: El mar se cierra sobre ti y, cortés, te deja respirar. Bajo la gran campana hay una muchacha con las manos en el regazo.
Maelle (sad): Father said to ring until everyone was safe on the hill. Nobody ever came to tell me whether they got there.
  ru: Отец велел звонить, пока все не поднимутся на холм. Никто так и не пришёл сказать, добрались ли они.
  de: Vater sagte, ich soll läuten, bis alle auf dem Hügel sind. Niemand kam je, um mir zu sagen, ob sie es geschafft haben.
  fr: Père m’a dit de sonner jusqu’à ce que tous soient sur la colline. Personne n’est venu me dire s’ils y sont arrivés.
  es: Padre me dijo que tocara hasta que todos estuvieran en la colina. Nadie vino a decirme si llegaron.
Maelle (angry): A hundred years! Perhaps there is no one up there at all. Why should I go on?
  ru: Сто лет! Может, там, наверху, никого и нет. Зачем мне звонить?
  de: Hundert Jahre! Vielleicht ist da oben gar niemand. Warum soll ich weitermachen?
  fr: Cent ans ! Il n’y a peut-être personne là-haut. Pourquoi continuer ?
  es: ¡Cien años! Quizá ahí arriba no haya nadie. ¿Para qué seguir?
ask Main: Far above, the wind is rising.
  ru: Далеко наверху крепчает ветер.
  de: Hoch oben frischt der Wind auf.
  fr: Tout là-haut, le vent se lève.
  es: Allá arriba arrecia el viento.
  * I'll find out. I promise.
    ru: Я узнаю. Обещаю.
    de: Ich finde es heraus. Versprochen.
    fr: Je le saurai. Promis.
    es: Lo averiguaré. Lo prometo.
    do Story.Promised = true; Currency.Resolve += 1
    remember
    Maelle (surprised): You would come back? Then once more. Only once.
      ru: Ты вернёшься? Тогда ещё раз. Только один.
      de: Du kämst wieder? Dann noch einmal. Nur einmal.
      fr: Tu reviendrais ? Alors encore une fois. Une seule.
      es: ¿Volverías? Entonces, una vez más. Solo una.
  * [resolve >= 2] Give me the rope.
    ru: Дай мне верёвку.
    de: Gib mir das Seil.
    fr: Donne-moi la corde.
    es: Dame la cuerda.
    do Currency.Resolve += 2
    Maelle (happy): Not like that, you'll put your back out. Here, together.
      ru: Не так, спину сорвёшь. Давай вместе.
      de: Nicht so, du verrenkst dir den Rücken. Komm, zusammen.
      fr: Pas comme ça, tu vas te briser le dos. Allez, ensemble.
      es: Así no, te harás daño en la espalda. Venga, juntas.
  * [premium -= 5] Put my arms round her.
    ru: Обнять её.
    de: Sie umarmen.
    fr: La serrer contre moi.
    es: Abrazarla.
    do Currency.Resolve += 3
    Maelle (happy): You're warm. I had forgotten that that was what it was all for.
      ru: Ты тёплая. Я и забыла, что всё было ради этого.
      de: Du bist warm. Ich hatte vergessen, dass es darum ging.
      fr: Tu es toute chaude. J’avais oublié que c’était pour ça.
      es: Qué calor das. Había olvidado que todo era por esto.
music Battle
place coast
Teller: The bell speaks, and the whole bay trembles. One by one the little lights at sea turn for home.
  ru: Колокол подаёт голос, и вздрагивает весь залив. Огоньки в море один за другим поворачивают к дому.
  de: Die Glocke spricht, und die ganze Bucht erbebt. Eins nach dem anderen wenden die kleinen Lichter heimwärts.
  fr: La cloche parle, et toute la baie frémit. Une à une, les petites lumières virent vers le port.
  es: La campana habla y toda la bahía tiembla. Una a una, las lucecitas del mar ponen rumbo a casa.
Yann (happy): Nineteen, twenty. That's all of them! Why, keeper, you're soaked. Whom did you meet down there?
  ru: Девятнадцать, двадцать. Все! Да ты насквозь мокрая, смотрительница. Кого ты там встретила?
  de: Neunzehn, zwanzig. Das sind alle! Du bist ja klatschnass. Wen hast du da unten getroffen?
  fr: Dix-neuf, vingt. Ils y sont tous ! Mais tu es trempée. Qui as-tu rencontré en bas ?
  es: Diecinueve, veinte. ¡Están todas! Pero si vienes empapada. ¿A quién has visto ahí abajo?
Main (sad): Someone you all owe an answer.
  ru: Ту, кому вы все задолжали ответ.
  de: Jemanden, dem ihr alle eine Antwort schuldet.
  fr: Quelqu’un à qui vous devez tous une réponse.
  es: A alguien a quien todos debéis una respuesta.
