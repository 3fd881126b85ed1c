#pragma once

#include <QByteArray>
#include <QtEndian>
#include <initializer_list>

// The building blocks of WAVE and AVI files.

namespace dunmarch::art::riff {

/// The values as little-endian fields of the type `Field`.
template <class Field>
QByteArray fields(std::initializer_list<qsizetype> values) {
    QByteArray bytes;
    for (const qsizetype value : values) {
        const Field field = qToLittleEndian(static_cast<Field>(value));
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    }
    return bytes;
}

/// A tag, a size, and the body padded to an even length.
inline QByteArray chunk(const char* tag, const QByteArray& body) {
    return tag + fields<quint32>({body.size()}) + body + QByteArray(body.size() % 2, '\0');
}

inline QByteArray list(const char* type, const QByteArray& chunks) {
    return chunk("LIST", type + chunks);
}
inline QByteArray file(const char* type, const QByteArray& chunks) {
    return chunk("RIFF", type + chunks);
}

}  // namespace dunmarch::art::riff
