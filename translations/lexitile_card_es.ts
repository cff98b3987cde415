<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Bienvenido de nuevo</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>No puedes cambiar la palabra ni volver a mezclarla hasta que acabe esta ronda. ¡Sería absurdo!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>¿Estás comprobando si sigo despierto?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>No puedes cambiar de palabra durante una ronda. Todo el mundo se liaría.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>¡No seas tonto!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Esta entrada no se puede mostrar: una palabra de este juego tiene nueve letras, solo de la A a la Z. Se queda en la lista.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>¡Esa no se puede jugar!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Ninguna palabra de la lista se puede jugar</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Listas de la casa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Cambia el idioma entre rondas.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Corregir una ronda</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Hay una ronda en marcha. ¿Cerrar de todos modos? Esta ronda no puntuará.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>¿Ya te vas?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>No puedes salir en mitad de una partida. Espera a que termine la ronda.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Expulsar a un jugador</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Readmitir a un jugador</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Pulsa un nombre para expulsar</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Pulsa un nombre para readmitir</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>No hay palabras en la lista para valorar.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Valorar la lista de palabras</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Contando palabras ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>No hay listas de palabras para contar</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>No hay corrector para contar</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Lo que era posible se dice al acabar la ronda</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Lo que era posible se dice tras una ronda</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Vaya</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nueva temporada</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Una temporada necesita un nombre.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Aún no hay rondas</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Recogiendo respuestas</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Comprobando palabras válidas</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Calculando puntos</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Mostrando puntos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Elige una palabra para la próxima ronda ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Comprobando respuestas ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Primero elige una palabra nueva para la próxima ronda.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>No querrás usar la misma palabra otra vez</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Elige primero una palabra y la mostraré encantado.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>¿Y qué hago yo, adivinarla?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>El chat no está conectado. ¿Empezar la ronda de todos modos?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>¿Hablando solo?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Cuenta atrás ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Enviando las letras ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Red lenta: la ronda empezó tarde</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Mostrar otra vez</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>No puedes cambiar el tiempo durante una ronda: la gente se enfadaría contigo.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>¡¡¡Para ya!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Web y dirección</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>¿Dónde pueden conseguir este programa los jugadores? Se dice en la primera ronda y con «Página Corvane». Déjalo vacío para no decir nada.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>¿Dónde pueden escribir los jugadores sobre una palabra rechazada? Se dice con las reglas. Déjalo vacío para no decir nada.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Web y dirección guardadas</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile versión 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minutos </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Acerca de Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Este programa se ofrece sin garantía de ningún tipo, en la medida en que la ley lo permita.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Este programa necesita Microsoft Word instalado, porque usa su corrector ortográfico.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Este programa solo se ha probado en Dreamscape con Windows 98 y Word 2000. No se garantiza que funcione bien en otro mundo de VZones ni con otra versión de Windows o de Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Estas son las letras mezcladas de la palabra de esta ronda.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Elige en esta lista cuántos minutos tienen los jugadores para enviar sus palabras</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Esta es la palabra elegida para esta ronda</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Pulsa las veces que quieras para volver a mezclar las letras de la palabra elegida</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Pulsa para mostrar la palabra a todos los jugadores y empezar la partida.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Pulsa las veces que quieras para elegir una palabra al azar de la lista</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Pulsa para borrar de la lista la palabra marcada</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Pulsa para añadir a la lista la palabra de la casilla de abajo</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Pulsa una palabra de esta lista para elegirla, o pulsa «Al azar»</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Estos son los puntos de los jugadores en esta ronda</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Estos son los puntos acumulados de los jugadores en las rondas jugadas</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Pulsa para mostrar los puntos de esta ronda</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Pulsa para mostrar los puntos acumulados</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Este es el tiempo transcurrido desde que empezó la ronda</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Pulsa para comprobar la ortografía de la palabra elegida</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Comprobando la ortografía...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Error al iniciar el corrector ortográfico</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>No puedes comprobar palabras durante una ronda.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>¡Demasiado tarde!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Resultado de la comprobación</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>¿Quieres mostrar estos resultados a los jugadores?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Resultados de la prueba del corrector</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Creando la lista de palabras</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>No toques la lista de palabras durante una ronda.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>TIRÓN DE OREJAS</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Restaurar la lista predeterminada</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>Se restaurará la lista de palabras predeterminada:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>se perderán las palabras</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>que hayas añadido y volverán las</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>que hayas borrado de la lista predeterminada.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>¿Seguro que quieres hacerlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Escribe un nombre de archivo</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Un nombre de archivo no estaría mal.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>¿Quieres sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Una lista de palabras se guarda en la carpeta del juego, así que su nombre no puede contener «/», «\», «..» ni caracteres de control. Elige otro nombre.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>¡Quédate donde estás!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Esto no conviene hacerlo con una partida en marcha, ¡créeme!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>¡¡¡Atención, atención, atención!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>¿Comprobar toda la lista de palabras?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Se comprobará cada palabra de tu lista actual y se quitarán las que rechace el corrector.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Si la lista es muy larga puede tardar un rato, y no es buena idea hacerlo con una partida en marcha.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>También puedes comprobar solo la palabra elegida con el botón «Comprobar»; en mitad de una partida es mucho más rápido y molesta menos.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Si vas a comprobar la lista predeterminada de 9000 palabras, ten en cuenta lo siguiente ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Todas las palabras salen del diccionario oficial Hoyle WordOX.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Aun así, tu corrector rechazará cerca de un tercio.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Durante el juego, este programa no comprueba la palabra de nueve letras en sí.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Las palabras rechazadas se guardarán en el archivo «badspelling.txt», en la carpeta de tu juego.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Puedes copiarlas en Word, comprobarlas y añadirlas a tu diccionario personal.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>No se rechazó ninguna palabra.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Comprobación terminada</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>No puedes añadir una palabra durante una ronda.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Atento a la partida.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>La palabra no tiene nueve letras</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>¿¿¿No sabes contar???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>La palabra tiene caracteres no válidos. Solo se permiten las letras A–Z.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>¡¡¡Eso no es una palabra!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>La palabra ya está en la lista. No tiene mucho sentido tenerla dos veces</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>¡¡¡Me adelanté!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>El corrector no reconoce esta palabra. ¿Quieres añadirla de todos modos?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Error del corrector</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>No puedes borrar una palabra durante una ronda.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Ay, ay, ay</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>No hay web: Opciones &gt; Web y dirección</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>El mundo no aceptó el texto</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 palabra</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 palabras, %2 puntos</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 palabras, %2 punto</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 palabra, %2 puntos</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 palabra, %2 punto</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 palabras, %2 puntos posibles</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 palabras, %2 punto posible</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 palabra, %2 puntos posibles</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 palabra, %2 punto posible</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Palabras mal escritas: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Palabras mal escritas encontradas: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Ahora se juega en %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Ninguna encaja: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Servidor de la comunidad</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Probando el servidor...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Conectado: esta tarjeta puede guardar allí sus rondas.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Probar &amp;conexión</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Rellena primero el host, la base de datos y el usuario.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noche</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Esta temporada</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Esta temporada: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Leyendo el servidor de la comunidad...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>Al día con el servidor de la comunidad.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Contraseña de %1 en el servidor de la comunidad %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Aquí no responde ningún llavero, así que la contraseña del servidor de la comunidad se pide en cada sesión.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Servidor de la comunidad...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Ayuda de Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Mejor palabra</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Palabras de nueve letras</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Creando la lista de palabras en %1 a partir de las del sistema...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>No se pudo crear la lista en %1: la lista del sistema no tiene palabras de nueve letras que acepte el diccionario.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Necesita los paquetes de Debian: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Ayuda del anfitrión</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatares</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Ayudas emergentes</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Activadas (textos que explican cada función de la tarjeta)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Desactivadas (sin textos explicativos en la tarjeta)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de la tarjeta</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Web y dirección...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Todos los avatares</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Avatares expulsados</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Sortear un premio</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Página Corvane</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Expulsar jugador [ignorar]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Readmitir jugador</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Mostrar avatares expulsados</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Vaciar la lista de expulsados</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Mostrar todos los jugadores</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Valorando la lista ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Palabras posibles</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Cualquier palabra</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Al menos 30 palabras posibles</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Como mucho 15 palabras posibles</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Lo que era posible</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Decir lo que era posible tras los puntos</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>No hay jugadores de práctica: no se pudo leer la lista de palabras %1.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Guardar la página de resultados</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Página de resultados guardada</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultados...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Guardar la página de resultados...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Líderes de la temporada</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nueva temporada...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Resultados de Lexitile</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Gráfico de esta noche</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Palabras de la ronda</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Clasificaciones de:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Totales de esta noche</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Palabra elegida</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Palabra elegida</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Puntos de la ronda</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Puntos acumulados</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Palabras rechazadas</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Palabras aceptadas</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Ronda:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Aceptar desde ahora</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Rechazar desde ahora</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Quitar de las listas de la casa</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Corregir esta ronda</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Anunciar la corrección en el chat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Lista de la casa</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Ronda %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Palabras de la ronda</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Listas de palabras guardadas</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Guardar la lista actual</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Abrir una lista guardada</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Borrar listas guardadas</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Aquí no responde ningún llavero, así que el token no se guarda: pégalo cada vez.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Palabra para añadir</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Restaurar la lista predeterminada</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Probar el corrector</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Decir «Using American»</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Decir «Using British»</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Comprobar la lista y quitar las palabras rechazadas</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Mundo de práctica</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Red de chat</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Red de chat (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Pega primero el token del bot (portal de desarrolladores de Discord, página Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(elige un canal)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habitual</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Sin jugadores del ordenador: juega quien escriba abajo.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 jugadores del ordenador responden cada ronda por ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>No se pudieron guardar los ajustes del mundo: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>en uso: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Alguien llegó antes</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>El nick %1 estaba ocupado, así que en este servidor eres %2. Los jugadores deben enviar sus palabras a %2 (/msg %2 palabras).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Mundo:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Jugadores del ordenador:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Jugadores del ordenador</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar del anfitrión:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Nombre del avatar del anfitrión</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>palabras para enviar</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP al anfitrión</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Decir en público</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (cifrado)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Nick in use</source>
        <translation>Nick en uso</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>C&amp;anal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>solo si el servidor la pide</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>&amp;Contraseña del servidor:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Contraseña del servidor</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>D&amp;escartar líneas pendientes</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Olvidar lo que el anfitrión ha dicho y aún no ha salido</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Descartar líneas pendientes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>pega el token del bot</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>&amp;Token del bot:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Token del bot</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Reconectar</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>El nombre del avatar del anfitrión no puede estar vacío ni llevar dos puntos.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Comparte una temporada con los demás anfitriones de tu comunidad. Cada ronda se queda también en este ordenador; deja el host vacío para guardarlas solo aquí.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Elige una palabra para esta ronda</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Valoración detenida; la lista queda como estaba</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>No se pudieron abrir los resultados; no se guardan temporadas.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Para ayuda, elige Archivo &gt; Ayuda &gt; Ayuda del anfitrión; el README junto al programa dice dónde guarda sus archivos.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>No se pudieron abrir los resultados; no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Cargando el diccionario y las palabras de %1...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Decir «alemán, nueva ortografía»</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Decir «francés clásico»</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Decir «neerlandés de los Países Bajos»</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Decir «portugués de Portugal»</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Idioma de la tarjeta (desde el próximo inicio)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile en directo</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>Esperando al anfitrión</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Pronto la próxima ronda</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Presenta %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Respuestas: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Puntos de la ronda</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nadie respondió</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Líderes de esta noche</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noche</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Lo que era posible</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 palabras, %2 puntos</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Las más largas</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Nadie encontró estas</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
</TS>
