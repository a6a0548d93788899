// zq-mutated-jobs RUNNER CATALOGUE JOBFILE
//
// Runs one golden job through the job runner many times, each time with one value changed to
// something no user would type (a feed that rounds to nothing, a tool wider than the bore, a
// retraction of 1e300 ...), and checks what comes out. The runner either refuses the job (status
// 1, a message on standard error, nothing on standard output) or writes a program that a machine
// may run: no feed or spindle speed bare, zero or negative, and no line longer than 200
// characters. Anything else (a crash, a sanitizer's report, a hang) fails. Each failure is named
// with its change on standard error; the status is the number of failures (0: all sound).
//
// The program is read here on its own terms, not by the code that wrote it: comments are taken
// out with patterns, and every F or S word that stands alone must carry a number above zero.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Mutation {
    const char* section;
    const char* key;
    const char* value;
};

// Values beyond every range, values that round to nothing, and tools that cannot enter.
const Mutation kMutations[] = {
    {"Operation", "FeedPerTooth", "1e-12"},
    {"Operation", "FeedPerTooth", "1e300"},
    {"Operation", "CuttingSpeed", "1e-12"},
    {"Operation", "CuttingSpeed", "1e300"},
    {"Operation", "Approach", "1e-12"},
    {"Operation", "Approach", "1e-300"},
    {"Operation", "Zr", "1e300"},
    {"Operation", "Zr", "1e-300"},
    {"Operation", "Zr", "5000"},
    {"Operation", "Zr", "0.0004"},
    {"Operation", "EntranceFeed", "1e-12"},
    {"Tooling", "D2", "1e-7"},
    {"Tooling", "D2", "20"},
    {"Tooling", "D2", "920.99"},
    {"Tooling", "D2", "1000"},
    {"Tooling", "D2", "1e300"},
    {"Tooling", "Le", "1e-12"},
    {"Tooling", "Le", "1e300"},
    {"Tooling", "L1", "1e300"},
    {"Tooling", "NumberOfInserts", "32767"},
    {"Tooling", "ChamferDiameter", "1e300"},
    {"Tooling", "ChamferGap", "1e300"},
    {"Tooling", "ChamferGap", "-1e300"},
    {"Thread", "Pitch", "1e300"},
    {"Thread", "Length", "1e-12"},
    {"Thread", "Length", "1e300"},
    {"Thread", "MajorDia", "1e-12"},
    {"Thread", "MajorDia", "1e300"},
    {"Job", "TaperValue", "1e-300"},
    {"Job", "TaperValue", "1e300"},
    {"Job", "TaperValue", "20000"},
    {"Job", "FirstPassPercent", "1e-12"},
};

constexpr int kLongestLine = 200;
constexpr int kRunMilliseconds = 120000;

void Say(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

// The job text with the key of the section set to the value (added when the job leaves it out).
QString Mutated(const QString& job, const Mutation& m)
{
    const QString section = QStringLiteral("[%1]").arg(QString::fromLatin1(m.section));
    const QString key = QString::fromLatin1(m.key);
    const QString line = key + QLatin1Char('=') + QString::fromLatin1(m.value);
    QStringList lines = job.split(QLatin1Char('\n'));
    QString current;
    int sectionLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = trimmed;
            if (current == section)
                sectionLine = i;
            continue;
        }
        if (current == section && trimmed.section(QLatin1Char('='), 0, 0).trimmed() == key) {
            lines[i] = line;
            return lines.join(QLatin1Char('\n'));
        }
    }
    if (sectionLine < 0)
        lines << section << line;
    else
        lines.insert(sectionLine + 1, line);
    return lines.join(QLatin1Char('\n'));
}

// What is wrong with a program the runner wrote; empty when a machine may run it.
QString ProgramFault(const QString& program)
{
    if (program.isEmpty())
        return QStringLiteral("an empty program");
    static const QRegularExpression comments(QStringLiteral("\\([^)]*\\)?|\"[^\"]*\"?|;.*$"));
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])([FS])(?![A-Za-z])([-+0-9.]*)"));
    const QStringList lines = program.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.size() > kLongestLine)
            return QStringLiteral("line %1 has %2 characters").arg(i + 1).arg(line.size());
        QString code = line;
        code.replace(comments, QStringLiteral(" "));
        auto words = word.globalMatch(code);
        while (words.hasNext()) {
            const QRegularExpressionMatch match = words.next();
            bool ok = false;
            const double value = match.captured(2).toDouble(&ok);
            if (!ok || !(value > 0))
                return QStringLiteral("line %1 writes \"%2\": %3").arg(i + 1).arg(match.captured(0), line);
        }
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        Say(QStringLiteral("usage: zq-mutated-jobs RUNNER CATALOGUE JOBFILE"));
        return 2;
    }
    const QString runner = args[1];
    const QString catalogue = args[2];
    QFile file(args[3]);
    QTemporaryDir work;
    if (!file.open(QIODevice::ReadOnly) || !work.isValid()) {
        Say(QStringLiteral("the job %1 cannot be read").arg(args[3]));
        return 2;
    }
    const QString job = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    int failures = 0;
    int refused = 0;
    for (const Mutation& m : kMutations) {
        const QString what = QStringLiteral("[%1] %2=%3").arg(QString::fromLatin1(m.section), QString::fromLatin1(m.key),
                                                             QString::fromLatin1(m.value));
        const QString path = work.filePath(QStringLiteral("mutated.job"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(Mutated(job, m).toUtf8()) < 0) {
            Say(QStringLiteral("the mutated job cannot be written"));
            return 2;
        }
        out.close();
        QProcess process;
        process.start(runner, {path, QStringLiteral("--catalogue"), catalogue});
        const bool ended = process.waitForFinished(kRunMilliseconds);
        QString fault;
        if (!ended) {
            process.kill();
            process.waitForFinished();
            fault = QStringLiteral("the runner did not end within %1 s").arg(kRunMilliseconds / 1000);
        } else if (process.exitStatus() != QProcess::NormalExit) {
            fault = QStringLiteral("the runner crashed");
        } else {
            const QString program = QString::fromUtf8(process.readAllStandardOutput());
            const QString messages = QString::fromUtf8(process.readAllStandardError()).trimmed();
            switch (process.exitCode()) {
            case 0:
                fault = ProgramFault(program);
                break;
            case 1:
                ++refused;
                if (!program.isEmpty())
                    fault = QStringLiteral("refused, yet it wrote a program");
                else if (messages.isEmpty())
                    fault = QStringLiteral("refused without a message");
                break;
            default:
                fault = QStringLiteral("the runner ended with status %1: %2").arg(process.exitCode()).arg(messages);
            }
        }
        if (!fault.isEmpty()) {
            ++failures;
            Say(what + QStringLiteral(": ") + fault);
        }
    }
    Say(QStringLiteral("%1 changes, %2 refused, %3 unsound")
            .arg(std::size(kMutations))
            .arg(refused)
            .arg(failures));
    return failures < 100 ? failures : 100;
}
