scene register at village
music Adventure
Teller: The parish book smells of salt. Under the night of the flood it lists two hundred and twelve saved, and one lost.
  ru: Приходская книга пахнет солью. В ночь потопа записано: двести двенадцать спасённых и одна погибшая.
  de: Das Kirchenbuch riecht nach Salz. Für die Nacht der Flut nennt es zweihundertzwölf Gerettete und eine Vermisste.
  fr: Le registre sent le sel. À la nuit du déluge, il compte deux cent douze sauvés et une disparue.
  es: El libro parroquial huele a sal. En la noche de la inundación constan doscientos doce salvados y una perdida.
Yann (sad): Maëlle. My grandfather's big sister. We thought it was the current that rang it. It was easier to think so.
  ru: Маэль. Старшая сестра моего деда. Мы думали, звонит течение. Так думать было легче.
  de: Maëlle. Die große Schwester meines Großvaters. Wir dachten, die Strömung läutet. Das war leichter.
  fr: Maëlle. La grande sœur de mon grand-père. On croyait que c’était le courant. C’était plus facile.
  es: Maëlle. La hermana mayor de mi abuelo. Creíamos que la tocaba la corriente. Era más fácil.
ask Main: The tide goes out at nine.
  ru: Отлив в девять.
  de: Um neun ist Ebbe.
  fr: La mer descend à neuf heures.
  es: La marea baja a las nueve.
  * Take her the book.
    ru: Отнести ей книгу.
    de: Ihr das Buch bringen.
    fr: Lui porter le registre.
    es: Llevarle el libro.
    place chapel
    Teller: You read her all the names, and then their children's. It takes until the tide turns.
      ru: Ты читаешь ей все имена, а потом имена их детей. Чтения хватает до самого прилива.
      de: Du liest ihr alle Namen vor, dann die der Kinder. Es dauert, bis die Flut kommt.
      fr: Tu lui lis tous les noms, puis ceux de leurs enfants. Cela dure jusqu’à la marée montante.
      es: Le lees todos los nombres, y luego los de sus hijos. Tardas hasta que cambia la marea.
  * [resolve -= 3] Bring everyone.
    ru: Привести всех.
    de: Alle mitbringen.
    fr: Amener tout le monde.
    es: Llevarlos a todos.
    place chapel
    Teller: Nine hundred people walk down into the sea in their Sunday clothes. Half of them have her chin.
      ru: Девятьсот человек в воскресной одежде спускаются в море. У половины её подбородок.
      de: Neunhundert Menschen steigen im Sonntagsstaat ins Meer. Die Hälfte hat ihr Kinn.
      fr: Neuf cents personnes descendent dans la mer en habits du dimanche. La moitié ont son menton.
      es: Novecientas personas bajan al mar vestidas de domingo. La mitad tiene su barbilla.
music Romance
if Story.Promised == true
  Maelle (happy): You kept your promise.
    ru: Ты сдержала слово.
    de: Du hast Wort gehalten.
    fr: Tu as tenu parole.
    es: Has cumplido tu promesa.
Main: They all reached the hill, Maëlle. Every one. You can stop now.
  ru: Они все дошли до холма, Маэль. Все до одного. Можно больше не звонить.
  de: Sie haben alle den Hügel erreicht, Maëlle. Jeder Einzelne. Du darfst aufhören.
  fr: Ils ont tous atteint la colline, Maëlle. Tous. Tu peux t’arrêter.
  es: Todos llegaron a la colina, Maëlle. Todos. Ya puedes parar.
Maelle (surprised): Even little Per? He had only one shoe on.
  ru: И маленький Пер? Он же был в одном башмаке.
  de: Auch der kleine Per? Er hatte nur einen Schuh an.
  fr: Même le petit Per ? Il n’avait qu’un sabot.
  es: ¿También el pequeño Per? Solo llevaba un zapato.
Main (happy): He lived to be ninety-one, and he never stopped talking about that shoe.
  ru: Он дожил до девяноста одного года и всю жизнь вспоминал тот башмак.
  de: Er wurde einundneunzig und hat ewig von diesem Schuh erzählt.
  fr: Il a vécu quatre-vingt-onze ans et n’a jamais cessé de parler de ce sabot.
  es: Vivió noventa y un años y nunca dejó de hablar de aquel zapato.
Maelle (happy): Then the watch is yours, keeper.
  ru: Тогда вахта твоя, смотрительница.
  de: Dann ist es jetzt deine Wache.
  fr: Alors à toi le quart, gardienne.
  es: Entonces la guardia es tuya, farera.

scene watch at coast
Teller: The sea at Morvaine is silent now. But every evening the fishermen climb to the lighthouse, and ask what the barometer says.
  ru: Теперь море у Морвена молчит. Зато каждый вечер рыбаки поднимаются на маяк и спрашивают, что говорит барометр.
  de: Das Meer vor Morvaine schweigt nun. Doch jeden Abend steigen die Fischer zum Leuchtturm und fragen, was das Barometer sagt.
  fr: La mer se tait désormais à Morvaine. Mais chaque soir, les pêcheurs montent au phare demander ce que dit le baromètre.
  es: El mar de Morvaine ya calla. Pero cada tarde los pescadores suben al faro y preguntan qué dice el barómetro.
end
