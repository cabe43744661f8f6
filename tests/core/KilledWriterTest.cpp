// Killing the app in the middle of a write leaves files that the next start can read: a writer process stores the
// app's files in a loop, as the app does, and is killed at a chance moment; a fresh reader then finds each file whole.
#include "account/SignInRecord.h"
#include "core/base/AppConfig.h"
#include "core/base/ClientDataManager.h"
#include "lessons/AdvertRecord.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/device/Storage.h"
#include "platform/media/Images.h"
#include "support/LateTests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

namespace {

// This variable carries the folder to the child process, and its presence is what turns the
// program into a writer.
constexpr auto kWriterFolder = "QORIN_KILLED_WRITER";
// Holds the number of the last finished round and links the two processes: the writer resumes from
// it, and the parent watches it for progress.
constexpr auto kRounds = "rounds.txt";
constexpr auto kChat = "1002.txt";
constexpr auto kPackage = "examRes/1002.zip";
constexpr auto kPicture = "adDir/7.jpg";
constexpr int kKills = 12;

// Large enough that a kill often lands inside a write.
QByteArray bulk(int round) {
    // The round can be read back from the content: round 12 gives "12;" 40,000 times, which is
    // 120,000 bytes.
    return (QByteArray::number(round) + ';').repeated(40'000);
}

QImage picture(int round) {
    QImage image(400, 300, QImage::Format_RGB32);
    // A hue has to stay below 360, so round 365 gets hue 5.
    image.fill(QColor::fromHsv(round % 360, 200, 200));
    return image;
}

Value chat(int round) {
    auto records = Value::list();
    // Gives 1 to 50 records and never an empty list. Round 49 writes 50 records and round 50
    // writes one, so a short file also has to replace a long one cleanly.
    for (int i = 0; i < round % 50 + 1; ++i)
        records.push(Value::record({{"name", "李小明"}, {"content", QString("第%1条消息").arg(i).repeated(40)}}));
    return records;
}

// Writes every kind of file that the app keeps, round after round, until it is killed.
[[noreturn]] void writeForever() {
    Storage::setDirectory(qEnvironmentVariable(kWriterFolder));
    // Carries on after the last finished round, or starts at 1 in an empty folder. Numbers keep
    // rising from one writer to the next, which lets the parent notice progress.
    for (int round = ClientDataManager::getData(kRounds).value_or("0").toInt() + 1;; ++round) {
        const auto number = QString::number(round);
        // Both fields carry the same number, so a record mixed from two rounds gives itself away.
        SignInRecord{.passport = "student" + number, .password = "pass" + number, .remeber = true}.save();
        ClientDataManager::addLesson(round, ClientDataManager::keyDemand);
        ClientDataManager::addOrderLessonData(round);
        ClientDataManager::saveData(kChat, Json::text(chat(round)));
        // The entries hold neighbouring rounds, so the reader can check one against the other:
        // "5;" in the first requires "6;" in the second.
        Storage::write(kPackage, Zip::write({{"0001.svg", bulk(round)}, {"0002.svg", bulk(round + 1)}}));
        Storage::write(kPicture, Images::encodeJpeg(picture(round)));
        ClientDataManager::saveData(ClientDataManager::AdVerId,
                                    Json::text(Value::record({{"verId", round}, {"data", Value::list()}})));
        ClientDataManager::saveData(AppConfig::GUIDE_FILE, QString("1.0.%1\n1.0.%2").arg(round - 1).arg(round));
        // Has to stay the last write of the round: once this number changes, each file above has
        // been written at least once, and the reader may treat a missing file as damage.
        ClientDataManager::saveData(kRounds, number);
    }
}

// The constant exists for the sake of its initialiser, which hands the function to addLateTests().
// The endless test is registered only when the variable is set, so an ordinary run does not
// contain it.
const bool registered = addLateTests([] {
    if (qEnvironmentVariableIsSet(kWriterFolder))
        testing::RegisterTest("KilledWriterChild", "Writes", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test * {
                                  struct Writer : testing::Test {
                                      void TestBody() override { writeForever(); }
                                  };
                                  return new Writer;
                              });
});

// The parent side. One folder serves all the kills of a test, so each writer starts on what the
// killed one before it left behind.
class KilledWriter : public testing::Test {
protected:
    void SetUp() override { Storage::setDirectory(folder.path()); }

    // Starts a writer, lets it write a little and kills it.
    void killAWriter() {
        QProcess writer;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kWriterFolder, folder.path());
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Read before the start, so that even the writer's first round counts as progress.
        const int roundsBefore = rounds();
        // The writer is this same program, and the filter limits it to the one test that is
        // registered for the child.
        writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledWriterChild.Writes"});
        ASSERT_TRUE(writer.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Waits for one complete round, at most 30 s, so that there is a full set of files to
        // damage.
        while (rounds() == roundsBefore && waited.elapsed() < 30'000)
            QThread::msleep(2);
        ASSERT_GT(rounds(), roundsBefore) << "the writer never wrote";
        // A pause of 0 to 39 ms moves the kill to a different point of the following rounds.
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        writer.kill(); // SIGKILL: nothing is flushed or cleaned up
        // The process must be gone before the files are read, or it could still change them.
        writer.waitForFinished();
    }

    // Goes past Storage and reads the file directly; a missing file gives 0, the same as no
    // finished round.
    [[nodiscard]] int rounds() const {
        QFile file(folder.filePath(kRounds));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
    }

    QTemporaryDir folder;
};

TEST_F(KilledWriter, LeavesEveryFileWholeForTheNextStart) {
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        // An ASSERT inside killAWriter() leaves only that function, so this wrapper is needed to
        // end the test too.
        ASSERT_NO_FATAL_FAILURE(killAWriter());

        const auto record = SignInRecord::load();
        ASSERT_TRUE(record) << "the sign-in record cannot be read";
        // The record is checked against itself, because the round of the kill is unknown:
        // "student17" without its first 7 letters gives "17" and so calls for "pass17".
        EXPECT_EQ(record->password, "pass" + record->passport.mid(QString("student").size()));

        for (const auto *marks : {ClientDataManager::keyDemand, ClientDataManager::KeyAppoint}) {
            // A file that cannot be read becomes an empty text, which then fails as a list just as
            // a damaged one does.
            const auto text = ClientDataManager::getData(marks).value_or("");
            const auto list = Json::parse(text);
            EXPECT_TRUE(list && list->isList() && list->size() > 0)
                << marks << " holds " << text.left(80).toStdString();
        }
        const auto chatLog = Json::parse(ClientDataManager::getData(kChat).value_or(""));
        EXPECT_TRUE(chatLog && chatLog->isList() && chatLog->size() > 0) << "the chat log is damaged";

        const auto package = Zip::read(Storage::read(kPackage).value_or(""));
        ASSERT_TRUE(package) << "the exam package is damaged";
        // The package names its own round. The kill may fall between two writes of a round, so the
        // number in the rounds file can be one behind.
        const int round = package->value("0001.svg").split(';').first().toInt();
        EXPECT_EQ(package->value("0001.svg"), bulk(round));
        EXPECT_EQ(package->value("0002.svg"), bulk(round + 1));
        EXPECT_FALSE(Images::decode(Storage::read(kPicture).value_or("")).isNull()) << "the advert picture is damaged";
        EXPECT_TRUE(AdvertRecord::parse(ClientDataManager::getData(ClientDataManager::AdVerId).value_or("")))
            << "the advert record is damaged";
        // The two lines are joined by exactly one line break, so a count of 1 means that neither
        // the break nor a whole file is missing.
        EXPECT_EQ(ClientDataManager::getData(AppConfig::GUIDE_FILE).value_or("").count('\n'), 1);
        EXPECT_GT(rounds(), 0);
    }
}

} // namespace
