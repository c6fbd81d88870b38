// pellora_catalogue_tool: two jobs on Qt Linguist catalogues (.ts files).
//
//   pellora_catalogue_tool pseudo SOURCE.ts OUT.ts
//       Writes the pseudo-language's catalogue: every message of SOURCE (as lupdate made it from the
//       sources) translated into its own text with accented letters, 40 % longer and bracketed, its
//       placeholders, mnemonics and line breaks kept.
//   pellora_catalogue_tool check CATALOGUE.ts...
//       Reports every message that is unfinished, vanished or obsolete, empty in any form, or whose
//       translation loses or adds a placeholder (%1…%9, %n) or a mnemonic (&). Exits with 1 when any
//       catalogue has one, after reporting them all.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <optional>

namespace {

// How much longer a pseudo text is than its source: the length German or Finnish often takes.
constexpr double Lengthening = 0.4;

// plain and marked must keep the same length and order: a letter at index i of plain becomes the
// letter at index i of marked. Thus 'a' gives 'á', 'A' gives 'Å', and 'b', being absent, stays
// 'b'.
QChar accented(QChar letter) {
    static const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    static const QString marked = QStringLiteral("áéíóúýçñšžÅÉÍÓÚÝÇÑŠŽ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked.at(at);
}

// One line of a text, accented and lengthened; placeholders ("%1", "%n") and a mnemonic's "&" stay.
QString pseudoLine(const QString& line) {
    QString result;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The pair is copied untouched because n is in plain: without this, %n would become %ñ. A
        // lone % or %x falls through to accented and stays as it is. '&' is not in plain, so
        // mnemonics survive without a special case.
        if (c == QLatin1Char('%') && i + 1 < line.size() &&
            (line.at(i + 1).isDigit() || line.at(i + 1) == QLatin1Char('n'))) {
            result += c;
            result += line.at(++i);
            continue;
        }
        result += accented(c);
    }
    // Padding counts the trimmed characters. "Open file" has 9, qRound(3.6) is 4, so a blank and
    // three middle dots follow. A 1-character line gives qRound(0.4) = 0 and no padding; a
    // 2-character line gives 1, a blank alone.
    const int padding = qRound(line.trimmed().size() * Lengthening);
    return padding == 0 ? result : result + QLatin1Char(' ') + QString(padding - 1, QChar(0x00B7));
}

QString pseudoText(const QString& source) {
    // Each line is padded on its own so the line breaks stay where the source had them; the
    // brackets go once around the whole text.
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = pseudoLine(line);
    }
    return QLatin1Char('[') + lines.join(QLatin1Char('\n')) + QLatin1Char(']');
}

// Copies `reader`'s document to `writer`, giving every message its pseudo translation.
void writePseudo(QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    // The source text is kept from the source element for the translation element that follows it
    // in the same message.
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            // writeCurrentToken writes only the start tag. readElementText then consumes through
            // the end tag, so the text and the end element must be written here by hand.
            writer.writeCurrentToken(reader);
            source = reader.readElementText();
            writer.writeCharacters(source);
            writer.writeEndElement();
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            int forms = 0;
            // The old translation is skipped whole, text and children alike. Its numerusform
            // children are counted so the output keeps as many plural forms, each with the same
            // pseudo text. A new start element is written, so an attribute such as type on the old
            // translation is not carried over.
            while (!(reader.isEndElement() && reader.name() == QLatin1String("translation"))) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == QLatin1String("numerusform")) {
                    ++forms;
                }
            }
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                for (int form = 0; form < forms; ++form) {
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudoText(source));
                }
            } else {
                writer.writeCharacters(pseudoText(source));
            }
            writer.writeEndElement();
            continue;
        }
        if (reader.isDTD()) {
            // Whatever doctype the source had, the output gets this fixed one.
            writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
            continue;
        }
        writer.writeCurrentToken(reader);
    }
}

// Returns 1 when either file cannot be opened or the XML is malformed; in the latter case OUT may
// already hold a partial document.
int makePseudo(const QString& sourcePath, const QString& outPath) {
    QFile in(sourcePath);
    QFile out(outPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot open %s or %s\n", qUtf8Printable(sourcePath), qUtf8Printable(outPath));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writePseudo(reader, writer);
    // On malformed XML the reader reports atEnd, ending the copy loop; the error is only visible
    // here.
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(sourcePath), qUtf8Printable(reader.errorString()));
        return 1;
    }
    return 0;
}

QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

qsizetype mnemonics(const QString& text) {
    // Each "&&" is a literal ampersand and holds two of the counted '&', hence the factor 2:
    // "&Save && Quit" gives 3 − 2 = 1.
    return text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&"));
}

// type holds the translation's type attribute; forms holds the translation text, or one entry per
// numerusform for a plural message.
struct Message {
    QString context;
    QString source;
    QString type;
    QStringList forms;
    bool numerus = false;
};

// What is wrong with one message, or nothing.
std::optional<QString> problemOf(const Message& message) {
    // A non-empty type such as unfinished, vanished or obsolete is reported as it stands, before
    // any text is checked.
    if (!message.type.isEmpty()) {
        return message.type;
    }
    // No forms at all, or any one empty form, counts as untranslated.
    if (message.forms.isEmpty() || message.forms.contains(QString())) {
        return QStringLiteral("untranslated");
    }
    QSet<QString> wanted = placeholders(message.source);
    QSet<QString> inAnyForm;
    for (const QString& form : message.forms) {
        QSet<QString> given = placeholders(form);
        inAnyForm.unite(given);
        // A plural form may say its number in words ("one line"), but never drop another placeholder.
        given.insert(QStringLiteral("%n"));
        // %n is added to both sides, so a form may leave it out. Source "%n files in %1" and form
        // "one file in %1" both come to {%1, %n} and pass, while a form missing %1 fails.
        QSet<QString> needed = wanted;
        needed.insert(QStringLiteral("%n"));
        if (given != needed) {
            return QStringLiteral("placeholders differ in \"%1\"").arg(form);
        }
        if (mnemonics(form) != mnemonics(message.source)) {
            return QStringLiteral("the mnemonic (&) differs in \"%1\"").arg(form);
        }
    }
    // A plural form may drop %n, but at least one must keep it when the source has it.
    if (wanted.contains(QStringLiteral("%n")) && !inAnyForm.contains(QStringLiteral("%n"))) {
        return QStringLiteral("no form says the number (%n)");
    }
    return std::nullopt;
}

// problems sums over all catalogues, and a catalogue that cannot be opened counts as one. Every
// path is still processed before the exit code is chosen.
int check(const QStringList& paths) {
    int problems = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot open\n", qUtf8Printable(path));
            ++problems;
            continue;
        }
        QXmlStreamReader reader(&file);
        QString context;
        Message message;
        int count = 0;
        int here = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement()) {
                // A message is judged at its end tag, once its source and translation have been
                // gathered.
                if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
                    ++count;
                    if (const std::optional<QString> problem = problemOf(message)) {
                        std::printf("%s: %s \"%s\": %s\n", qUtf8Printable(path), qUtf8Printable(message.context),
                                    qUtf8Printable(message.source), qUtf8Printable(*problem));
                        ++here;
                    }
                }
                continue;
            }
            if (reader.name() == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("message")) {
                // Each message starts afresh, taking the current context name and its own numerus
                // flag.
                message = Message{context, {}, {}, {},
                                  reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            } else if (reader.name() == QLatin1String("source")) {
                message.source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                message.type = reader.attributes().value(QLatin1String("type")).toString();
                // A plural translation has numerusform children, which are read one by one below
                // instead of as a single text here.
                if (!message.numerus) {
                    message.forms << reader.readElementText();
                }
            } else if (reader.name() == QLatin1String("numerusform")) {
                message.forms << reader.readElementText();
            }
        }
        if (reader.hasError()) {
            std::printf("%s: %s\n", qUtf8Printable(path), qUtf8Printable(reader.errorString()));
            // A parse error counts as one problem; messages before it have already been checked
            // and reported.
            ++here;
        }
        std::printf("%s: %d messages, %d problems\n", qUtf8Printable(path), count, here);
        problems += here;
    }
    return problems == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // mid(1) drops the program name, leaving the job word first.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.front() == QLatin1String("pseudo")) {
        return makePseudo(arguments.at(1), arguments.at(2));
    }
    if (arguments.size() >= 2 && arguments.front() == QLatin1String("check")) {
        return check(arguments.mid(1));
    }
    // Wrong usage exits with 2, set apart from 1, which means problems were found or a file
    // failed.
    std::fprintf(stderr, "usage: %s pseudo SOURCE.ts OUT.ts | check CATALOGUE.ts...\n", argv[0]);
    return 2;
}
