<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Correção, ronda </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 ponto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 ponto</numerusform>
            <numerusform>%1 pontos</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (antes %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Ronda %1 interrompida: desta vez não há pontos </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> foi banido do jogo. Todas as respostas desse avatar serão ignoradas.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Estes avatares estão banidos do jogo e serão ignorados ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Não há jogadores banidos.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Até agora participaram estes jogadores ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Ainda ninguém participou.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Vem aí um prémio surpresa </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> e o vencedor é </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>As mais longas depois da palavra de nove letras:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Ninguém encontrou estas ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 encontrou %2% dos pontos</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> Era possível %1 palavra, no valor de %2 pontos </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> Era possível %1 palavra, no valor de %2 pontos </numerusform>
            <numerusform> Eram possíveis %1 palavras, no valor de %2 pontos </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Ainda não há pontos nesta temporada.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Líderes da temporada: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> em %1 ronda</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> em %1 ronda</numerusform>
            <numerusform> em %1 rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Ninguém respondeu</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Faltam dez segundos </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Falta %1 minuto </numerusform>
            <numerusform> Faltam %1 minutos </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Falta %1 minuto </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Ronda %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Acabou o tempo </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Estas palavras foram rejeitadas porque não cumpriam as regras ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>O corretor ortográfico rejeitou estas palavras ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Estas palavras foram aceites ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Este programa de anfitrião pode ser descarregado em </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>As regras são simples ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Vou mostrar-vos as letras baralhadas de uma palavra de nove letras. Formem com elas o maior número possível de palavras de três ou mais letras dentro do tempo e enviem-mas por ESP. As palavras TÊM de conter a letra do meio para serem aceites.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Podem enviar as palavras uma a uma ou numa lista com um ESPAÇO entre cada palavra. Cada letra de cada palavra aceite vale um ponto, e a palavra de nove letras vale 20 pontos.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>O corretor segue o dicionário escolhido pelo anfitrião: uma grafia que não conheça é rejeitada. Em caso de dúvida, perguntem ao anfitrião.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Todas as palavras são verificadas por um corretor ortográfico; se a vossa for rejeitada, não me culpem e escrevam para </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Apresenta %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Têm %1 minuto </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Têm %1 minuto </numerusform>
            <numerusform> Têm %1 minutos </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Tempo restante: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>O tempo é de %1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>O tempo é de %1 minuto</numerusform>
            <numerusform>O tempo é de %1 minutos</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> A palavra de nove letras era </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Pontos da ronda </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Pontos após a ronda </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>ponto</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>ponto</numerusform>
            <numerusform>pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Estas palavras de teste, que se escrevem de forma diferente em inglês britânico e </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>americano, foram submetidas ao corretor ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [britânico] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [americano] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rejeitada</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceite</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (lista da casa)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>Neste jogo uso um corretor de inglês americano</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>Neste jogo uso um corretor de inglês britânico</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Este programa de anfitrião pode ser descarregado da página do Corvane: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>Recebida %1 palavra para a ronda %2.</numerusform>
            <numerusform>Recebidas %1 palavras para a ronda %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>Recebida 1 palavra para a ronda %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Não há nenhuma ronda a decorrer.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... e mais %1</numerusform>
            <numerusform> ... e mais %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Não são palavras do jogo (abreviaturas, nomes) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Enviem as vossas palavras em privado: /msg %1 as vossas palavras</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Enviem as vossas palavras com /resposta palavras: as vossas palavras, ou numa mensagem direta para %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 são letras próprias aqui: escrevam-nas tal como são </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nova] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [antiga] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [certa] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [errada] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Estas palavras, escritas de uma forma desde a reforma e de outra antes dela, foram submetidas ao corretor ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Estas palavras e os seus erros comuns foram submetidos ao corretor ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>Neste jogo uso um corretor alemão da nova ortografia</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>Neste jogo uso um corretor francês da ortografia clássica</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>Neste jogo uso um corretor neerlandês dos Países Baixos</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>Neste jogo uso um corretor português de Portugal</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Envia as tuas palavras ao anfitrião, em privado</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>As tuas palavras, separadas por um espaço</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>resposta</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>palavras</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Página em direto</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Servir a página em direto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Deixar outros dispositivos da minha rede abri-la</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Qualquer pessoa na sua rede que tenha o endereço pode ver a página (nunca as respostas).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Para uma transmissão</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Para uma transmissão:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>A página em direto está desligada.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>A página não pode ser servida na porta %1: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Abra este endereço num navegador ou leia o código:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>A iniciar ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Página em direto...</translation>
    </message>
</context>
</TS>
