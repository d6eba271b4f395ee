#pragma once
// Lone UTF-16 surrogates in text read from outside files: a high surrogate
// without its low one, or a low one without its high one, names no
// character, and XML cannot hold it (a catalog writer would drop it). Each
// becomes U+FFFD, the replacement character, and the reader says how many.
#include <QByteArray>
#include <QIODevice>
#include <QString>

// Replaces each lone surrogate of text by U+FFFD; the count replaced.
qint64 replace_lone_surrogates(QString& text);

// The line a reader adds once for each replacement, so that its error
// list counts them in one line: "<method> -- ...".
QString lone_surrogate_line(const QString& method);

// Reads a UTF-16 XML file from source with each lone surrogate replaced by
// U+FFFD (a unit for a unit: offsets stay). The byte order comes from the
// byte-order mark or from the first "<"; anything else passes unchanged.
// Opened by its maker; read it until read() gives 0.
class Utf16Repair : public QIODevice {
public:
    explicit Utf16Repair(QIODevice* source);
    bool isSequential() const override { return true; }
    qint64 replaced() const { return m_replaced; }

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    enum class Order { Unknown, Other, Little, Big };
    // Moves what can be decided from m_in to m_out; a high surrogate at the
    // end waits for the unit after it, unless nothing comes after.
    void repair(bool at_end);

    QIODevice* m_source;
    Order m_order = Order::Unknown;
    QByteArray m_in;   // read, not yet looked at
    QByteArray m_out;  // ready from m_out_at on
    qint64 m_out_at = 0;
    bool m_end = false;
    qint64 m_replaced = 0;
};
