/*
 * Checks that recordSentence turns a score record, composed from a round's result, into a German
 * sentence naming each column. It also checks that a line in no known form comes back as it
 * stands, with runs of spaces reduced to one.
 */
#include "app/RecordSentence.h"
#include "drill/ScoreRecord.h"

#include <gtest/gtest.h>

namespace {

struct SpokenRecord {
    drill::RoundResult round;
    const char* heard;
};

class RecordSentences : public testing::TestWithParam<SpokenRecord> { };

TEST_P(RecordSentences, SayEachColumnInWords)
{
    const std::string record = drill::composeScoreRecord(GetParam().round);
    EXPECT_EQ(app::recordSentence(record).toStdString(), GetParam().heard) << record;
}

// 187 seconds reads as "3 Minuten 7 Sekunden", while 61 seconds and single counts take the
// singular forms "Minute", "Sekunde" and "Aufgabe"; the label "Addieren (" is spoken as the
// exercise's full name.
INSTANTIATE_TEST_SUITE_P(ScoreViewer, RecordSentences,
    testing::Values(SpokenRecord { { "13.12.2026", "Addieren (", 22, 1, 8, 187, 35, 2 },
                        "13.12.2026, Addieren von Dezimalbrüchen, Schwierigkeitsgrad 1, Stufe 8, 3 Minuten 7 "
                        "Sekunden, 35 Aufgaben, 2 Fehler" },
        SpokenRecord { { "01.02.2027", "Addieren (", 22, 3, 2, 61, 1, 1 },
            "01.02.2027, Addieren von Dezimalbrüchen, Schwierigkeitsgrad 3, Stufe 2, 1 Minute 1 Sekunde, 1 "
            "Aufgabe, 1 Fehler" }));

TEST(RecordSentence, ALineNoWindowWritesIsSaidAsItStands)
{
    // The three spaces between the words become one.
    EXPECT_EQ(app::recordSentence("von Hand   geschrieben").toStdString(), "von Hand geschrieben");
}

} // namespace
