/*
 * Exercises the bridge between the game and its Java helper class in a real VM. Each test sets the
 * helper's answers with setFlag or setText, calls the game's own functions, and compares the
 * helper's call log with the exact calls expected. Answers to dialogs travel the other way, from a
 * Java method through a native into the callback or the asking screen. The remaining tests cover
 * failure and limits: throwing methods, bad lookups, leaked references, natives found by name, and
 * calls from a foreign thread.
 */
#include <gtest/gtest.h>

#include <jni.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "JniHostFixture.h"
#include "framework/BoardStatics.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "services/DeviceBridge.h"

// The fixture header only declares this member, so each test program needs one definition.
// JniMissingHostTest.cpp has its own, which means the two files cannot be linked into the same
// program.
std::vector<int> JniHostTest::sAnswers;

TEST_F(JniHostTest, LoadingTheLibraryInstallsTheHostAndTheLifeCycleReachesJava)
{
    ASSERT_NE(platform::Host(), nullptr);
    java->setFlag(sink, "tablet", true);
    java->setFlag(sink, "connection", false);
    InitKSink();
    // InitKSink asks for the tablet flag itself, right after the helper's init.
    EXPECT_EQ(java->takeCalls(sink), "init()\nisTablet()");

    EXPECT_TRUE(isTablet());
    EXPECT_FALSE(HasConnection());
    java->setFlag(sink, "connection", true);
    EXPECT_TRUE(HasConnection());
    PauseKSink();
    ResumeKSink();
    // Every call reached Java, including both connection queries, so a change of connection is
    // seen at the next question.
    EXPECT_EQ(java->takeCalls(sink), "isTablet()\nhasConnection()\nhasConnection()\npause()\nresume()");
}

TEST_F(JniHostTest, TheButtonPressedInJavaReachesTheDialogCallback)
{
    InitKSink();
    java->takeCalls(sink);
    ShowDialog(&Answer, "Quit?", "Leave the game?", "Yes", "No", nullptr);
    // The unused third button arrives as a Java null, and the closing false is filled in by
    // ShowDialog, which takes no such argument.
    EXPECT_EQ(java->takeCalls(sink), "showDialog(\"Quit?\", \"Leave the game?\", \"Yes\", \"No\", null, false)");
    // Showing the dialog returns without an answer; the callback waits for the button.
    EXPECT_TRUE(sAnswers.empty());

    java->callVoid(sink, "pressButton", "(I)V", 2);
    EXPECT_EQ(sAnswers, std::vector<int>{2});
    // The answer is delivered once.
    java->callVoid(sink, "pressButton", "(I)V", 1);
    // Still a single entry: the first press used up the callback, so the later 1 is dropped.
    EXPECT_EQ(sAnswers, std::vector<int>{2});

    ShowSystemDialog(screen, "Rate", "Rate the game?", "Now", "Later", "Never", true);
    EXPECT_EQ(java->takeCalls(sink), "showDialog(\"Rate\", \"Rate the game?\", \"Now\", \"Later\", \"Never\", true)");
    java->callVoid(sink, "pressButton", "(I)V", 3);
    EXPECT_EQ(screen->answers, std::vector<std::string>{"dialog 3"});
}

TEST_F(JniHostTest, AnInputDialogIsConfirmedWithJavaTextOrCancelled)
{
    InitKSink();
    java->takeCalls(sink);
    // The 7 stays on the native side. Java sees only the title and the text, and the number comes
    // back to the screen with the answer.
    ShowInputDialog(screen, 7, "Your name", "Zo\xc3\xab");
    EXPECT_EQ(java->takeCalls(sink), "showInputDialog(\"Your name\", \"Zo\xc3\xab\")");
    // The two units d83d de00 are one character, U+1F600. It must reach the screen as the four
    // UTF-8 bytes f0 9f 98 80, not as two separately encoded surrogates.
    jstring entered = java->javaString(u"Zo\u00eb \xd83d\xde00");
    java->callVoid(sink, "confirmInput", "(Ljava/lang/String;)V", entered);
    java->env()->DeleteLocalRef(entered);

    ShowInputDialog(screen, 8, "Your name", nullptr);
    EXPECT_EQ(java->takeCalls(sink), "showInputDialog(\"Your name\", null)");
    java->callVoid(sink, "cancelInput", "()V");
    // Cancelling hands the screen a null text, which is different from confirming an empty one.
    EXPECT_EQ(screen->answers, (std::vector<std::string>{"input 7 Zo\xc3\xab \xf0\x9f\x98\x80", "input 8 (null)"}));
}

TEST_F(JniHostTest, TheDigestComesFromJavaInTheGamesOwnForm)
{
    const char* texts[] = {"", "abc", "a1b2c3123000000777123456789", "Zo\xc3\xab \xf0\x9f\x98\x80"};
    for (const char* text : texts) {
        // An MD5 digest is 32 hex digits, plus one byte for the terminator.
        char fromJava[33];
        char here[33];
        GetMD5Hash(fromJava, text);
        // do_md5 computes the same digest natively, so both sides must agree on the bytes behind
        // each text, including the four-byte character.
        do_md5(here, text);
        EXPECT_STREQ(fromJava, here) << text;
    }
    char digest[33];
    GetMD5Hash(digest, "abc");
    EXPECT_STREQ(digest, "900150983cd24fb0d6963f7d28e17f72");
    // Bytes that are not UTF-8 reach Java as U+FFFD.
    GetMD5Hash(digest, "\xff");
    char replacement[33];
    // The bytes ef bf bd are U+FFFD in UTF-8, so a lone ff must give the digest of that character.
    do_md5(replacement, "\xef\xbf\xbd");
    EXPECT_STREQ(digest, replacement);
    // Java answers null for null: no digest.
    GetMD5Hash(digest, nullptr);
    EXPECT_STREQ(digest, "bad_stuff");
    const std::string calls = java->takeCalls(sink);
    // The log also holds the calls of the loop above, so only the presence of these two is
    // checked.
    EXPECT_NE(calls.find("md5(\"abc\")"), std::string::npos) << calls;
    EXPECT_NE(calls.find("md5(null)"), std::string::npos) << calls;
}

TEST_F(JniHostTest, CallsLeaveNoLocalReferencesBehind)
{
    // This thread never returns to Java, so every reference a call left
    // would pile up; the VM's checks warn past a frame's capacity.
    java->setText(sink, "uniqueId", "a1b2c3d4");
    // JNI promises room for 16 local references by default. Even one left behind per round would
    // make 200.
    for (int i = 0; i < 200; ++i) {
        char digest[33];
        GetMD5Hash(digest, "abc");
        // A null callback is allowed, and the dialogs here are never answered.
        ShowDialog(nullptr, "Title", "Text", "OK", nullptr, nullptr);
        std::string id;
        KSinkString("getUniqueID", &id, nullptr);
    }
    java->takeCalls(sink);
}

TEST_F(JniHostTest, TheIdentifierAndTheCodesGoIntoTheScreenStatics)
{
    TempFolder folder("facetfall-jni");
    ASSERT_TRUE(folder.Ok());
    platform::FileUtils::SetWritablePath(folder.Path());
    java->setText(sink, "uniqueId", "a1b2c3d4");
    java->setText(sink, "countryCode", "FR");
    java->setText(sink, "languageCode", "fr");
    SetupBoardStatics();
    EXPECT_STREQ(Board::GetDeviceID(), "a1b2c3d4");
    EXPECT_STREQ(Board::GetUniqueID(), "a1b2c3d4");
    EXPECT_STREQ(Board::GetCountryCode(), "FR");
    EXPECT_STREQ(Board::GetLanguageCode(), "fr");
    // The identifier is fetched twice in one setup, and both the device and the unique identifier
    // end up with the same text.
    EXPECT_EQ(java->takeCalls(sink), "getUniqueID()\ngetUniqueID()\ngetCountryCode()\ngetLanguageCode()");
}

TEST_F(JniHostTest, AJavaMethodThatThrowsIsTakenAsMissing)
{
    InitKSink();
    java->takeCalls(sink);
    java->setFlag(sink, "tablet", true);
    java->setText(sink, "uniqueId", "a1b2c3d4");

    java->setText(sink, "throwing", "isTablet");
    // The tablet flag is true, so false can only be the default used after the exception.
    EXPECT_FALSE(isTablet());
    java->setText(sink, "throwing", "md5");
    char digest[33];
    GetMD5Hash(digest, "abc");
    EXPECT_STREQ(digest, "bad_stuff");
    java->setText(sink, "throwing", "getUniqueID");
    std::string id;
    EXPECT_FALSE(KSinkString("getUniqueID", &id, nullptr));
    java->setText(sink, "throwing", "showDialog");
    ShowDialog(&Answer, "Quit?", "Leave the game?", "Yes", "No", nullptr);
    // A dialog that could not be shown answers at once with 0, which is none of the buttons 1 to
    // 3, so the caller is not left waiting.
    EXPECT_EQ(sAnswers, std::vector<int>{0});
    java->setText(sink, "throwing", "showInputDialog");
    ShowInputDialog(screen, 3, "Your name", "");
    // A failed input dialog looks like a cancelled one to the screen: the same number with a null
    // text.
    EXPECT_EQ(screen->answers, std::vector<std::string>{"input 3 (null)"});
    // A pending exception would make most further JNI calls on this thread illegal, so each failed
    // call has to clear its own.
    EXPECT_FALSE(java->env()->ExceptionCheck());

    // Each call was made, and the host works again once it stops throwing.
    EXPECT_EQ(java->takeCalls(sink),
              "isTablet()\nmd5(\"abc\")\ngetUniqueID()\n"
              "showDialog(\"Quit?\", \"Leave the game?\", \"Yes\", \"No\", null, false)\n"
              "showInputDialog(\"Your name\", \"\")");
    java->setText(sink, "throwing", nullptr);
    EXPECT_TRUE(isTablet());
    EXPECT_TRUE(KSinkString("getUniqueID", &id, nullptr));
    EXPECT_EQ(id, "a1b2c3d4");

    // An exception left pending on the thread before the call is cleared too.
    jclass error = java->env()->FindClass("java/lang/IllegalStateException");
    // ThrowNew returns 0 once the exception is raised, and it then stays pending on this thread.
    ASSERT_EQ(java->env()->ThrowNew(error, "left over"), 0);
    java->env()->DeleteLocalRef(error);
    // The stale exception costs this one call its answer: false comes back although the flag is
    // true. The next call finds the thread clear and gives true.
    EXPECT_FALSE(isTablet());
    EXPECT_FALSE(java->env()->ExceptionCheck());
    EXPECT_TRUE(isTablet());
}

TEST_F(JniHostTest, LookupsThatCannotSucceedAreRefused)
{
    platform::HostBridge* host = platform::Host();
    ASSERT_NE(host, nullptr);
    struct Case {
        const char* className;
        const char* name;
        const char* signature;
    };
    // In order: an unknown class, an unknown method, a wrong parameter list, a wrong return type,
    // a malformed signature, a missing class name and a missing method name.
    const Case cases[] = {
        {"com/kelvane/KVNothing", "init", "()V"},
        {"com/kelvane/KVKSink", "noSuchMethod", "()V"},
        {"com/kelvane/KVKSink", "md5", "()Ljava/lang/String;"},
        {"com/kelvane/KVKSink", "md5", "(Ljava/lang/String;)Ljava/lang/Object;"},
        {"com/kelvane/KVKSink", "md5", "not a signature"},
        {nullptr, "init", "()V"},
        {"com/kelvane/KVKSink", nullptr, "()V"},
    };
    for (const Case& c : cases) {
        platform::HostMethod method;
        EXPECT_FALSE(host->findStaticMethod(c.className, c.name, c.signature, &method))
            << (c.name ? c.name : "(null)") << " " << c.signature;
    }
    // Arguments that do not fit the signature fail the call before Java.
    platform::HostMethod md5;
    // This lookup has to succeed, so that the failures below are due to the arguments alone.
    ASSERT_TRUE(host->findStaticMethod("com/kelvane/KVKSink", "md5", "(Ljava/lang/String;)Ljava/lang/String;", &md5));
    EXPECT_TRUE(host->callStatic(md5, {platform::HostArg::Bool(true)}).failed);
    EXPECT_TRUE(host->callStatic(md5, {}).failed);
    // Neither the boolean in place of a string nor the empty argument list got as far as Java.
    EXPECT_EQ(java->takeCalls(sink), "");
    EXPECT_FALSE(java->env()->ExceptionCheck());
}

TEST_F(JniHostTest, AnswersReachTheGameByTheExportedNamesAlone)
{
    // Without the bound natives the VM looks the answers up by their names
    // in the library.
    InitKSink();
    java->takeCalls(sink);
    // Drops the bindings made with RegisterNatives. The answers below then arrive only if the
    // exported function names match the Java class and method names.
    ASSERT_EQ(java->env()->UnregisterNatives(sink), JNI_OK);
    ShowDialog(&Answer, "Quit?", "Leave the game?", "Yes", "No", nullptr);
    java->callVoid(sink, "pressButton", "(I)V", 1);
    EXPECT_EQ(sAnswers, std::vector<int>{1});
    ShowInputDialog(screen, 5, "Your name", "");
    java->callVoid(sink, "cancelInput", "()V");
    EXPECT_EQ(screen->answers, std::vector<std::string>{"input 5 (null)"});
}

TEST_F(JniHostTest, AThreadOutsideTheVmIsAttachedForItsCallsAndDetachedAtItsEnd)
{
    java->setText(sink, "uniqueId", "a1b2c3d4");
    std::string mainThread;
    ASSERT_TRUE(KSinkString("currentThread", &mainThread, nullptr));
    // Counted before the worker starts, as the baseline for the check at the end.
    const int threadsBefore = java->callInt(sink, "liveThreads", "()I");

    std::string otherThread;
    char digest[33] = "";
    bool found = false;
    // A plain std::thread is unknown to the VM, so its first call has to attach it. The second
    // call shows that the thread can go on using the bridge.
    std::thread worker([&]() {
        found = KSinkString("currentThread", &otherThread, nullptr);
        GetMD5Hash(digest, "abc");
    });
    // After the join the worker has fully ended, so its results can be read without a race and its
    // detaching is over.
    worker.join();
    EXPECT_TRUE(found);
    EXPECT_FALSE(otherThread.empty());
    EXPECT_NE(otherThread, mainThread);
    EXPECT_STREQ(digest, "900150983cd24fb0d6963f7d28e17f72");
    // A worker still attached would be counted as one more live thread.
    EXPECT_EQ(java->callInt(sink, "liveThreads", "()I"), threadsBefore);
}
