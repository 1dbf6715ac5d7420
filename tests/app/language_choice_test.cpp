// The language the game speaks for an environment of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, read from the description in `quorrel --help`, run without a display. What each
// language's description says comes from the built translations, the English one from
// the game run in the C locale. Qt's own words, such as its command line's errors, come in
// the game's language too, and only there.
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>
#include <QTranslator>

namespace {

// The environment of a run: nothing of this one but what a sanitizer build needs.
QProcessEnvironment environment(const QStringList& variables) {
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment env;
    for (const char* keep : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (outside.contains(keep)) env.insert(keep, outside.value(keep));
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf('=');
        env.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return env;
}

// The paragraph after the usage line, up to the blank line before the options.
QString description(const QStringList& variables) {
    QProcess game;
    game.setProcessEnvironment(environment(variables));
    game.start(QUORREL_GAME, {"--help"});
    if (!game.waitForFinished(30000) || game.exitStatus() != QProcess::NormalExit ||
        game.exitCode() != 0)
        return "<quorrel --help failed>";
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    const qsizetype start = out.indexOf('\n') + 1;
    return out.mid(start, out.indexOf("\n\n", start) - start);
}

// What the game says of an option it does not know.
QString mistake(const QStringList& variables) {
    QProcess game;
    game.setProcessEnvironment(environment(variables));
    game.start(QUORREL_GAME, {"--bogus"});
    if (!game.waitForFinished(30000) || game.exitCode() != 2) return "<quorrel --bogus did not fail>";
    return QString::fromUtf8(game.readAllStandardError());
}

} // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

    QMap<QString, QString> said_; // by language code

private slots:
    void initTestCase() {
        const QString english = description({"LANG=C"});
        said_["en"] = english;
        for (const QString code : {"de", "fr", "es"}) {
            QTranslator translation;
            QVERIFY(translation.load("quorrel_" + code, QUORREL_QM_DIR));
            // Found only for the English text word for word.
            said_[code] = translation.translate("quorrel", qPrintable(english));
            QVERIFY2(!said_[code].isEmpty() && said_[code] != english,
                     qPrintable(code + " has no translation of: " + english));
        }
    }

    void languageOfTheEnvironment_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("language");
        const auto row = [](const char* name, QStringList variables, const char* language) {
            QTest::newRow(name) << variables << QString(language);
        };
        row("LANG de", {"LANG=de_DE.UTF-8"}, "de");
        row("LANG fr", {"LANG=fr_FR.UTF-8"}, "fr");
        row("LANG es", {"LANG=es_ES.UTF-8"}, "es");
        row("LANG of a region of Spanish's", {"LANG=es_MX.UTF-8"}, "es");
        row("LANG of a region the game has no file for", {"LANG=de_AT.UTF-8"}, "de");
        row("LANG with a modifier", {"LANG=fr_BE.ISO-8859-15@euro"}, "fr");
        row("LANG en", {"LANG=en_GB.UTF-8"}, "en");
        row("LANG C", {"LANG=C"}, "en");
        row("LANG POSIX", {"LANG=POSIX"}, "en");
        row("nothing set", {}, "en");
        row("a language the game does not have", {"LANG=it_IT.UTF-8"}, "en");
        row("no such language", {"LANG=xx_YY.UTF-8"}, "en");

        row("LC_MESSAGES over LANG", {"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "fr");
        row("LC_ALL over LANG", {"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"}, "fr");
        row("LC_ALL over LC_MESSAGES",
            {"LANG=fr_FR.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=de_DE.UTF-8"}, "de");
        row("LC_MESSAGES C over LANG", {"LANG=de_DE.UTF-8", "LC_MESSAGES=C"}, "en");
        row("empty LC_ALL and LC_MESSAGES", {"LANG=fr_FR.UTF-8", "LC_MESSAGES=", "LC_ALL="}, "fr");

        row("LANGUAGE over LANG", {"LANG=de_DE.UTF-8", "LANGUAGE=fr"}, "fr");
        row("LANGUAGE over LC_ALL", {"LC_ALL=fr_FR.UTF-8", "LANGUAGE=de_DE"}, "de");
        row("LANGUAGE's first language", {"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}, "fr");
        row("LANGUAGE's first language the game has",
            {"LANG=de_DE.UTF-8", "LANGUAGE=it:pt_BR:fr_CA:de"}, "fr");
        row("LANGUAGE English first", {"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, "en");
        // As gettext: LANGUAGE's list is the whole choice, LANG is not tried after it.
        row("LANGUAGE of none the game has", {"LANG=fr_FR.UTF-8", "LANGUAGE=it:pt"}, "en");
        row("empty LANGUAGE", {"LANG=fr_FR.UTF-8", "LANGUAGE="}, "fr");
        // As gettext: the C locale is English whatever LANGUAGE lists.
        row("LANGUAGE with LANG C", {"LANG=C", "LANGUAGE=de"}, "en");
        row("LANGUAGE with LC_ALL C", {"LANG=fr_FR.UTF-8", "LC_ALL=C", "LANGUAGE=de:fr"}, "en");
        row("LANGUAGE with LC_MESSAGES POSIX",
            {"LANG=fr_FR.UTF-8", "LC_MESSAGES=POSIX", "LANGUAGE=de"}, "en");
        row("LANGUAGE alone", {"LANGUAGE=fr"}, "en");
        // C.UTF-8 is a locale of its own, where gettext reads LANGUAGE.
        row("LANGUAGE with LANG C.UTF-8", {"LANG=C.UTF-8", "LANGUAGE=de"}, "de");
    }
    void languageOfTheEnvironment() {
        QFETCH(QStringList, variables);
        QFETCH(QString, language);
        QCOMPARE(description(variables), said_.value(language));
    }

    // Qt's error in German, French and Spanish from Debian's translations of Qt; in English where
    // the game speaks English, even in a language Qt has and the game has not.
    void qtSpeaksTheGamesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de_DE.UTF-8" << "de";
        QTest::newRow("fr") << "fr_FR.UTF-8" << "fr";
        QTest::newRow("es") << "es_ES.UTF-8"
                            << "es";
        QTest::newRow("it, which Qt has and the game has not") << "it_IT.UTF-8"
                                                               << "en";
        QTest::newRow("C") << "C" << "en";
    }
    void qtSpeaksTheGamesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const char* unknown = "Unknown option '%1'.";
        QString expected = QString(unknown).arg("bogus");
        if (language != "en") {
            QTranslator qt;
            QVERIFY(qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            expected = qt.translate("QCommandLineParser", unknown).arg("bogus");
            QVERIFY(!expected.isEmpty() && !expected.startsWith("Unknown"));
        }
        const QString said = mistake({"LANG=" + locale});
        QVERIFY2(said.contains(expected), qPrintable(said + " lacks " + expected));
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "language_choice_test.moc"
