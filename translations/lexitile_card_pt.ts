<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Bem-vindo de volta</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Não podes mudar a palavra nem voltar a baralhá-la até esta ronda acabar. Seria um disparate!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Estás a ver se estou acordado?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Não podes mudar de palavra durante uma ronda. Ficava toda a gente baralhada.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Não sejas tonto!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Esta entrada não pode ser mostrada: uma palavra deste jogo tem nove letras, só de A a Z. Fica na lista.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Essa não se pode jogar!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Nenhuma palavra da lista se pode jogar</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Listas da casa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Língua</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Muda de língua entre rondas.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Corrigir uma ronda</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Há uma ronda a decorrer. Fechar mesmo assim? Esta ronda não contará.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Já vais?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Não podes sair a meio de um jogo. Espera que a ronda acabe.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Banir um jogador</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Readmitir um jogador</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Clica num nome para banir</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Clica num nome para readmitir</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Não há palavras na lista para avaliar.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Avaliar a lista de palavras</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>A contar palavras ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Sem listas de palavras para contar</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Sem corretor para contar</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>O que era possível diz-se no fim da ronda</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>O que era possível diz-se depois de uma ronda</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nova época</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Uma época precisa de um nome.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Ainda sem rondas</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>A recolher respostas</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>A verificar palavras válidas</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>A calcular pontos</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>A mostrar pontos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Escolhe uma palavra para a próxima ronda ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>A verificar respostas ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Escolhe primeiro uma palavra nova para a próxima ronda.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Não queres mesmo usar a mesma palavra outra vez</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Escolhe primeiro uma palavra e eu mostro-a com todo o gosto.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>E eu faço o quê – adivinho?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>O chat não está ligado. Começar a ronda mesmo assim?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>A falar sozinho?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Contagem decrescente ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>A enviar as letras ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Rede lenta: a ronda começou atrasada</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Mostrar de novo</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Não podes mudar o tempo durante uma ronda – as pessoas iam ficar zangadas contigo.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Pára com isso!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Página e endereço</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Onde podem os jogadores obter este programa? Dito na primeira ronda e em «Página Corvane». Deixa vazio para não dizer nada.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Para onde podem os jogadores escrever sobre uma palavra recusada? Dito com as regras. Deixa vazio para não dizer nada.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Página e endereço guardados</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile versão 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minutos </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Baralhar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Ao acaso</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Acerca do Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Este programa não tem garantia de espécie alguma, na medida em que a lei o permita.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Este programa precisa do Microsoft Word instalado, porque usa o seu corretor ortográfico.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Este programa só foi testado em Dreamscape com Windows 98 e Word 2000. Não há garantia de que funcione bem noutro mundo VZones ou com outra versão do Windows ou do Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Estas são as letras baralhadas da palavra desta ronda.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Escolhe nesta lista quantos minutos os jogadores têm para enviar as palavras</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Esta é a palavra escolhida para esta ronda</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Clica as vezes que quiseres para voltar a baralhar as letras da palavra escolhida</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Clica para mostrar a palavra a todos os jogadores e começar o jogo.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Clica as vezes que quiseres para escolher uma palavra da lista ao acaso</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Clica para apagar da lista a palavra marcada</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Clica para juntar à lista a palavra da caixa abaixo</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Clica numa palavra desta lista para a escolher – ou clica em «Ao acaso»</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Estes são os pontos dos jogadores nesta ronda</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Estes são os pontos acumulados dos jogadores nas rondas jogadas</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Clica para mostrar os pontos desta ronda</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Clica para mostrar os pontos até agora</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Este é o tempo passado desde o início da ronda</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Clica para verificar a ortografia da palavra escolhida</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>A verificar a ortografia...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Erro ao iniciar o corretor ortográfico</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Não podes verificar palavras durante uma ronda.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Tarde demais!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Resultado da verificação</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Queres mostrar estes resultados aos jogadores?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Resultados do teste do corretor</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>A criar a lista de palavras</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Não mexas na lista de palavras durante uma ronda.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>PUXÃO DE ORELHAS</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Repor a lista predefinida</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>A lista de palavras predefinida será reposta:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>perdem-se as palavras</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>que juntaste e voltam as</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>que apagaste da lista predefinida.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Tens a certeza?</translation>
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
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Escreve um nome de ficheiro</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Um nome de ficheiro dava jeito.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Queres substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>O ficheiro já existe.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Uma lista de palavras fica na pasta do jogo, por isso o nome não pode ter «/», «\», «..» nem caracteres de controlo. Escolhe outro nome.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Fica onde estás!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Isto não se faz com um jogo a decorrer – acredita!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Atenção, atenção, atenção!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Verificar a lista de palavras inteira?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Cada palavra da lista atual será verificada, e as que o corretor recusar serão retiradas.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Se a lista for muito longa pode demorar, e não é boa ideia fazê-lo com um jogo a decorrer.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Também podes verificar só a palavra escolhida com o botão «Verificar»; a meio de um jogo é muito mais rápido e incomoda menos.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Se vais verificar a lista predefinida de 9000 palavras, repara no seguinte ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Todas as palavras vêm do dicionário oficial Hoyle WordOX.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Mesmo assim, o teu corretor vai recusar cerca de um terço.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Durante o jogo, este programa não verifica a própria palavra de nove letras.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. As palavras recusadas serão guardadas no ficheiro «badspelling.txt», na pasta do teu jogo.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Podes copiá-las para o Word, verificá-las e juntá-las ao teu dicionário pessoal.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Tens a certeza de que queres continuar?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Nenhuma palavra foi recusada.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Não podes juntar uma palavra durante uma ronda.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Atenção ao jogo.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>A palavra não tem nove letras</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Não sabes contar???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>A palavra tem caracteres inválidos. Só são permitidas as letras A–Z.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Isso não é uma palavra!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>A palavra já está na lista. Tê-la duas vezes não faz muito sentido</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Cheguei primeiro!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>O corretor não conhece esta palavra. Queres juntá-la mesmo assim?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Erro do corretor</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Não podes apagar uma palavra durante uma ronda.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Ai, ai, ai</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Sem página definida: Opções &gt; Página e endereço</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>O mundo não aceitou o texto</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palavras</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 palavra</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 palavras, %2 pontos</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 palavras, %2 ponto</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 palavra, %2 pontos</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 palavra, %2 ponto</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 palavras, %2 pontos possíveis</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 palavras, %2 ponto possível</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 palavra, %2 pontos possíveis</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 palavra, %2 ponto possível</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Palavras mal escritas: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Palavras mal escritas encontradas: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Agora joga-se em: %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Nenhuma serve: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Servidor da comunidade</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>A experimentar o servidor...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Ligado: este cartão pode guardar lá as suas rondas.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Testar &amp;ligação</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de dados:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilizador:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pala&amp;vra-passe:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Preenche primeiro o host, a base de dados e o utilizador.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noite</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Esta época</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>De sempre</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Esta época: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>A ler o servidor da comunidade...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>Em dia com o servidor da comunidade.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Palavra-passe de %1 no servidor da comunidade %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Aqui não responde nenhum porta-chaves, por isso a palavra-passe do servidor da comunidade é pedida em cada sessão.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Servidor da comunidade...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Ajuda do Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Melhor palavra</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Palavras de nove letras</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>A criar a lista de palavras em %1 a partir das do sistema...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Não foi possível criar a lista em %1: a lista do sistema não tem palavras de nove letras aceites pelo dicionário.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Precisa dos pacotes Debian: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listas de palavras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Ajuda do anfitrião</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre à frente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatares</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Ligadas (textos que explicam cada função do cartão)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Desligadas (sem textos explicativos no cartão)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamanho do cartão</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Página e endereço...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Todos os avatares</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Avatares banidos</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Sortear um prémio</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Página Corvane</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Banir jogador [ignorar]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Readmitir jogador</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Mostrar avatares banidos</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Limpar a lista de banidos</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Mostrar todos os jogadores</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>A avaliar a lista ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Palavras possíveis</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Qualquer palavra</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Pelo menos 30 palavras possíveis</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>No máximo 15 palavras possíveis</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>O que era possível</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Dizer o que era possível depois dos pontos</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Sem jogadores de treino: não foi possível ler a lista de palavras %1.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Guardar a página de resultados</translation>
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
        <translation>Guardar a página de resultados...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Líderes da época</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nova época...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Resultados do Lexitile</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Gráfico desta noite</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Palavras da ronda</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Classificações de:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todas as línguas</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Totais desta noite</translation>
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
        <translation>Palavra escolhida</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Palavra escolhida</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Pontos da ronda</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Pontos até agora</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Palavras recusadas</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Palavras aceites</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Ronda:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Aceitar daqui em diante</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Recusar daqui em diante</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Tirar das listas da casa</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Corrigir esta ronda</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Anunciar a correção no chat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Lista da casa</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Ronda %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Palavras da ronda</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Listas de palavras guardadas</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Guardar a lista atual</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Abrir uma lista guardada</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Apagar listas guardadas</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Aqui não responde nenhum porta-chaves, por isso o token não fica guardado: cola-o de cada vez.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Palavra a juntar</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Número de palavras</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Repor a lista predefinida</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Testar o corretor</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Dizer «Using American»</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Dizer «Using British»</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Verificar a lista e retirar as palavras recusadas</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Mundo de treino</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Rede de chat</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Rede de chat (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Cola primeiro o token do bot (portal de programadores do Discord, página Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(escolhe um canal)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habitual</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Sem jogadores do computador: joga quem escrever em baixo.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 jogadores do computador respondem em cada ronda por ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Não foi possível guardar as definições do mundo: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>em uso: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Alguém chegou primeiro</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>O nick %1 estava ocupado, por isso neste servidor és %2. Os jogadores devem enviar as palavras para %2 (/msg %2 palavras).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Estado da ligação</translation>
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
        <translation>&amp;Jogadores do computador:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Jogadores do computador</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar do anfitrião:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Nome do avatar do anfitrião</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>palavras a enviar</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP ao anfitrião</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Dizer em público</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>Nick em uso</translation>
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
        <translation>só se o servidor a pedir</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>&amp;Palavra-passe do servidor:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Palavra-passe do servidor</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Ligar</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Descartar linhas em &amp;espera</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Esquecer o que o anfitrião disse e ainda não saiu</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Descartar linhas em espera</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>cola o token do bot</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>&amp;Token do bot:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Token do bot</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Religar</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>O nome do avatar do anfitrião não pode estar vazio nem ter dois pontos.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Partilha uma época com os outros anfitriões da tua comunidade. Cada ronda fica também neste computador; deixa o host vazio para as guardar só aqui.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Escolhe uma palavra para esta ronda</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Avaliação parada; a lista fica como estava</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Não foi possível abrir os resultados; não se guardam épocas.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Para ajuda, escolhe Ficheiro &gt; Ajuda &gt; Ajuda do anfitrião; o README junto ao programa diz onde ficam os seus ficheiros.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Não foi possível abrir os resultados; não há nada para mostrar.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>A carregar o dicionário e as palavras de %1...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Dizer «alemão, nova ortografia»</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Dizer «francês clássico»</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Dizer «neerlandês dos Países Baixos»</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Dizer «português de Portugal»</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Língua do cartão (a partir do próximo arranque)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como o ambiente de trabalho</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile em direto</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>À espera do anfitrião</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>A próxima ronda vem já</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Apresenta %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Respostas: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Acabou o tempo</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Pontos da ronda</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Ninguém respondeu</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Líderes desta noite</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noite</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>O que era possível</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 palavras, %2 pontos</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>As mais longas</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Ninguém encontrou estas</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
</context>
</TS>
