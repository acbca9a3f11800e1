#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringView>
#include <qqmlintegration.h>

/// Turns values into the forms that the web services and the screens expect: repeated Base64 of passwords,
/// Base64 of pictures, escaped emoji, the texture format of downloads and the two-line titles of news.
class DataConverters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Texture-format codes of downloaded pictures.
    enum TextureFormat {
        EtcRgb = 34,    ///< no alpha
        Etc2RgbA1 = 46, ///< one-bit alpha
    };

    explicit DataConverters(QObject* parent = nullptr);

    /// `text` Base64-encoded `loop` times, each pass over the UTF-8 of the last; passwords travel with 3 passes.
    static QString EncodeBase64(const QString& text, int loop);
    /// Up to `loop` passes of strict Base64 decoding read as UTF-8; stops at the first pass that is not valid
    /// Base64 and returns the text reached so far.
    static QString DecodeBase64(const QString& text, int loop);
    /// Standard Base64 of all bytes, padded, without line breaks.
    static QString EncodeBytesBase64(const QByteArray& bytes);
    /// SHA-256 of the UTF-8 of `text` followed by `salt`, as 64 upper-case hexadecimal digits.
    static QString EncodeSHA256(const QString& text, const QString& salt);
    /// `text` with every "\U" and eight hexadecimal digits replaced by the character of that code point; an escape
    /// that is not a valid code point stays as written.
    static QString DecodeUTF16(const QString& text);
    /// The format of downloaded textures; the first call decides it for the whole run.
    static int GetTextureFormat(bool alpha);

    /// The title as "<b>first line</b><br>second line", the first line holding about half of the characters.
    Q_INVOKABLE static QString GenerateNoticiaTitleSplitFinal(const QString& title);
    /// The title in bold, broken after the word in the middle.
    Q_INVOKABLE static QString GenerateNoticiaTitle(const QString& title);

private:
    static inline int generalFormat = 0;
    static inline bool isFormatSet = false;
};
