#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QString>
#include <memory>

namespace plataforma {

// The samples of a wave file, decoded by libsndfile as the output reads them and given in
// the output's format: sample type, channel count and rate are converted on the way, and
// more than two channels are mixed down. A long file starts at once and takes little memory.
class FonteSom : public QIODevice {
public:
    // Opens a wave file (a resource path as well) and decodes its first samples. Null when
    // the file is missing, is no wave file libsndfile reads, or holds no sound to be read.
    static std::unique_ptr<FonteSom> abre(const QString& caminho);
    ~FonteSom() override;

    // The file's own rate, its channels (more than two mixed down to one) and the sample
    // type that loses nothing of them.
    QAudioFormat formatoProprio() const;
    // Gives the samples in this format from now on; false for one it cannot produce.
    bool convertePara(const QAudioFormat& formato);
    QAudioFormat formato() const;

    bool isSequential() const override { return true; }
    // May be asked from the output's own thread.
    qint64 bytesAvailable() const override;
    // All the bytes the file gives in the current format, as far as its header tells.
    qint64 size() const override;

protected:
    qint64 readData(char* dados, qint64 maximo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Estado;
    explicit FonteSom(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> e;
};

} // namespace plataforma
