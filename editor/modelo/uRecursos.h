#pragma once

#include <QString>

// The editor's own Portuguese texts: the texts and titles of its message boxes, the captions
// of its progress label and folder dialog, and the help file's path. They are kept as the
// editor shows them, odd spacing included ("Nome inválido !").
namespace deckwright::uRecursos {

inline const QString NomeVazio = QStringLiteral("Você deve escolher um nome para o conjunto!");
inline const QString TituloNomeVazio = QStringLiteral("Nome inválido !");
inline const QString NomeExistente =
    QStringLiteral("Já existe um conjunto com esse nome! Escolha outro nome.");
inline const QString TituloNomeExistente = QStringLiteral("Nome inválido !");
inline const QString ConjuntoNaoCriado =
    QStringLiteral("Não foi possível criar o novo conjunto.Verifique se existe espaço em disco ou "
                   "se o nome do conjunto que você está criando já não existe.");
inline const QString DiretorioVazio =
    QStringLiteral("Você deve escolher um diretório para importar as imagens !");
inline const QString EscolhaDiretorio = QStringLiteral("Escolha um diretório");
inline const QString ArquivoAjuda = QStringLiteral("Help/DARIZEDIVER.HLP");
inline const QString CarregandoConjunto = QStringLiteral("Carregando Conjunto ...");
inline const QString Erro = QStringLiteral("Erro");
inline const QString ImportandoConjunto = QStringLiteral("Importando Conjunto");
// %1 is the picture's path followed by one blank.
inline const QString ArquivoNaoExiste = QStringLiteral("O arquivo %1  não existe.");
inline const QString EscolhaUmSet = QStringLiteral("Você deve escolher um set!");

} // namespace deckwright::uRecursos
