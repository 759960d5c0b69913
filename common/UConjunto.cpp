/*
 * Maps the 41 card slots of a set to the picture and sound files in its folder, and reads and
 * writes the set's 202-byte Set.cfg record. A slot becomes a file number through NumeroArquivo.
 * CaminhoImagem and CaminhoSom then turn that number into a path using the prebuilt name tables.
 * The record helpers convert TDadosConjunto to and from raw bytes for the platform's record I/O.
 * The listing and trimming helpers filter the names found in the sets folder.
 */
#include "common/UConjunto.h"

#include "platform/Busca.h"
#include "platform/Erros.h"
#include "platform/Registro.h"

namespace comum {

namespace {

// Each name is the letter followed by the number padded to two digits: 'C' with 7 gives "C07", and
// 40 gives "C40".
std::array<QString, 41> nomes(QChar letra) {
    std::array<QString, 41> tabela;
    for (int i = 0; i <= 40; ++i) {
        tabela[static_cast<size_t>(i)] =
            QStringLiteral("%1%2").arg(letra).arg(i, 2, 10, QChar(u'0'));
    }
    return tabela;
}

} // namespace

const std::array<QString, 41> NomesImagens = nomes(u'C');
const std::array<QString, 41> NomesSons = nomes(u'S');

void InicConjunto(TConjunto& conjunto) {
    for (int i = 0; i <= 40; ++i) {
        TElemento& e = conjunto.Elementos[static_cast<size_t>(i)];
        e.Imagem.clear();
        e.Som.clear();
        e.Indice = i;
        // Odd slots pair with themselves and even slots with the odd slot before them, so slots 3
        // and 4 both get Par 3. Slot 0, the back, gets -1 and matches no card.
        e.Par = (i % 2 == 1) ? i : i - 1;
    }
}

int NumeroArquivo(int slot, bool duplo) {
    if (duplo || slot <= 0) {
        return slot;
    }
    // Example: in a normal set, slots 5 and 6 both give (5+1)/2 = 3 and (6+1)/2 = 3.
    return (slot + 1) / 2;
}

QString CaminhoImagem(const QString& pasta, int numeroArquivo) {
    // at() throws std::out_of_range for a file number outside 0..40.
    return pasta + NomesImagens.at(static_cast<size_t>(numeroArquivo)) + QStringLiteral(".bmp");
}

QString CaminhoSom(const QString& pasta, int numeroArquivo) {
    return pasta + NomesSons.at(static_cast<size_t>(numeroArquivo)) + QStringLiteral(".wav");
}

QByteArray TDadosConjunto::paraBytes() const {
    QByteArray bytes(Tamanho, '\0');
    Autor.escreve(bytes.data());
    // The author takes bytes 0..200 (a length byte and 200 characters), so the flag sits in byte
    // 201. The buffer starts zeroed, so unused author bytes are written as zero.
    bytes[201] = static_cast<char>(Duplo);
    return bytes;
}

void TDadosConjunto::deBytes(const QByteArray& bytes) {
    Autor.le(bytes.constData());
    // Requires at least 202 bytes, since byte 201 is read directly.
    Duplo = static_cast<uint8_t>(bytes.at(201));
}

QString CaminhoSetCfg(const QString& pasta) {
    return pasta + QStringLiteral("/Set.cfg");
}

void LeSetCfg(const QString& pasta, TDadosConjunto& dados) {
    QString caminho = CaminhoSetCfg(pasta);
    if (plataforma::existeArquivo(caminho)) {
        dados.deBytes(plataforma::leRegistro(caminho, TDadosConjunto::Tamanho));
        return;
    }
    // The defaults are built in a copy and assigned only after gravaRegistro returns, so a write
    // that throws leaves `dados` untouched.
    TDadosConjunto novo = dados;
    novo.Autor.comprimento = 0;
    novo.Duplo = 0;
    plataforma::gravaRegistro(caminho, novo.paraBytes(), plataforma::Vinculo::Substitui);
    dados = novo;
}

QStringList AchaArquivos(const QString& padrao) {
    QStringList lista;
    for (const QString& nome : plataforma::buscaEntradas(padrao)) {
        QString aparado = Apara(nome);
        // The dot check uses the trimmed name, but the untrimmed name is the one listed.
        if (aparado != QStringLiteral(".") && aparado != QStringLiteral("..")) {
            lista.append(nome);
        }
    }
    return lista;
}

bool NomeDePastaSimples(const QString& nome) {
    return !nome.isEmpty() && nome != QStringLiteral(".") && nome != QStringLiteral("..") &&
           !nome.contains(u'/') && !nome.contains(QChar(0));
}

QString Apara(const QString& texto) {
    int inicio = 0;
    int fim = texto.size();
    // Codes up to 32 cover space and the control characters: " \tabc\n" becomes "abc", and an
    // all-blank text becomes empty.
    while (inicio < fim && texto.at(inicio).unicode() <= 32) {
        ++inicio;
    }
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

} // namespace comum
