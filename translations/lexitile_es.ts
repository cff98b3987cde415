<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Corrección, ronda </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (antes %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Ronda %1 detenida: esta vez no hay puntos </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> ha sido expulsado del juego. Se ignorarán todas las respuestas de ese avatar.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Estos avatares están expulsados del juego y se ignorarán ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>No hay jugadores expulsados.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Hasta ahora han jugado estos jugadores ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Todavía no ha jugado nadie.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Llega un premio sorpresa </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> y el ganador es </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Las más largas después de la palabra de nueve letras:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Nadie encontró estas ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 encontró el %2% de los puntos</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> Era posible %1 palabra, por %2 puntos </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> Era posible %1 palabra, por %2 puntos </numerusform>
            <numerusform> Eran posibles %1 palabras, por %2 puntos </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Todavía no hay puntos esta temporada.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Líderes de la temporada: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> en %1 ronda</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> en %1 ronda</numerusform>
            <numerusform> en %1 rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nadie ha respondido</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Quedan diez segundos </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Queda %1 minuto </numerusform>
            <numerusform> Quedan %1 minutos </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Queda %1 minuto </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Ronda %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Se acabó el tiempo </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Estas palabras se rechazaron porque no cumplían las reglas ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>El corrector ortográfico rechazó estas palabras ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Se aceptaron estas palabras ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Este programa de anfitrión se puede descargar en </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Las reglas son sencillas ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Os mostraré las letras desordenadas de una palabra de nueve letras. Formad con ellas tantas palabras de tres letras o más como podáis en el tiempo indicado y enviádmelas por ESP. Las palabras DEBEN contener la letra del centro para ser aceptadas.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Podéis enviar las palabras de una en una o en una lista con un ESPACIO entre cada una. Cada letra de cada palabra aceptada vale un punto, y la palabra de nueve letras vale 20 puntos.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>El corrector sigue el diccionario que ha elegido vuestro anfitrión: una grafía que no conozca se rechaza. Si tenéis dudas, preguntad al anfitrión.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Todas las palabras las comprueba un corrector ortográfico; si rechaza la vuestra, no me echéis la culpa y escribid a </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Presenta %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Tenéis %1 minuto </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Tenéis %1 minuto </numerusform>
            <numerusform> Tenéis %1 minutos </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Tiempo restante: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>El tiempo es de %1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>El tiempo es de %1 minuto</numerusform>
            <numerusform>El tiempo es de %1 minutos</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> La palabra de nueve letras era </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Puntos de la ronda </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Puntos tras la ronda </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>punto</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>punto</numerusform>
            <numerusform>puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Estas palabras de prueba, que se escriben distinto en inglés británico y </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>americano, se enviaron al corrector ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [británico] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [americano] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceptada</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (lista de la casa)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>En esta partida uso un corrector de inglés americano</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>En esta partida uso un corrector de inglés británico</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Este programa de anfitrión se puede descargar de la página de Corvane: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>Recibida %1 palabra para la ronda %2.</numerusform>
            <numerusform>Recibidas %1 palabras para la ronda %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>Recibida 1 palabra para la ronda %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>No hay ninguna ronda en marcha.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... y %1 más</numerusform>
            <numerusform> ... y %1 más</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>No son palabras del juego (abreviaturas, nombres) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Enviad vuestras palabras en privado: /msg %1 vuestras palabras</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Enviad vuestras palabras con /respuesta palabras: vuestras palabras, o por mensaje directo a %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 son letras propias aquí: escríbelas tal cual </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nueva] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [antigua] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [correcta] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [incorrecta] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Estas palabras, escritas de una forma desde la reforma y de otra antes, se enviaron al corrector ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Estas palabras y sus errores habituales se enviaron al corrector ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>Uso en este juego un corrector alemán de la nueva ortografía</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>Uso en este juego un corrector francés de la ortografía clásica</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>Uso en este juego un corrector neerlandés de los Países Bajos</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>Uso en este juego un corrector portugués de Portugal</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Envía tus palabras al anfitrión, en privado</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Tus palabras, separadas por un espacio</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>palabras</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Página en directo</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Servir la página en directo</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Dejar que otros dispositivos de mi red la abran</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Cualquiera en tu red que tenga la dirección puede ver la página (nunca las respuestas).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Para un directo</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Para un directo:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>La página en directo está apagada.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>La página no se puede servir en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Abre esta dirección en un navegador o escanea el código:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Iniciando ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Página en directo...</translation>
    </message>
</context>
</TS>
