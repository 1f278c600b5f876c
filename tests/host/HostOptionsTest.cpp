/*
 * Checks the host's command line parsing, its local time text and the choice of data and resource
 * folders. The parsing tests go through a wrapper that turns the error stream into a string, so
 * one call yields both the options and the message. The folder test changes the real process
 * environment, so guard objects put the old values back when it ends.
 */
#include "host/HostOptions.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace
{

// The error text is copied out on success as well as on failure; without a pointer it is dropped.
std::optional<host::HostOptions> parse(std::vector<std::string> args, std::string* error = nullptr)
{
    std::ostringstream err;
    auto options = host::parseHostOptions(args, err);
    if (error)
        *error = err.str();
    return options;
}

TEST(HostOptions, ReadsEveryOption)
{
    // --remote comes twice to pin that its pairs add up in the order given, and that the
    // right-hand number may be negative.
    const auto o = parse({"--data", "/tmp/d", "--remote", "3=5", "--remote", "10=-1", "--seed", "7", "--clock",
                          "2026-06-15T12:00:00", "--script", "s.txt", "--fast", "--resources", "/r", "--verbose"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->remotes, (std::vector<std::pair<int, int>>{{3, 5}, {10, -1}}));
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->clockEpochSeconds, eng::Clock::fromLocal(2026, 6, 15, 12, 0, 0));
    EXPECT_EQ(o->scriptPath, "s.txt");
    EXPECT_TRUE(o->fast);
    EXPECT_EQ(o->resourceDir, "/r");
    EXPECT_TRUE(o->verbose);
    EXPECT_FALSE(o->help);

    const auto plain = parse({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->clockEpochSeconds);
    EXPECT_FALSE(plain->seedGiven);
    EXPECT_FALSE(plain->fast);
    EXPECT_FALSE(plain->verbose);
}

TEST(HostOptions, RefusesBadLinesWithAClearMessage)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* message;
    };
    // 4294967296 is 2^32, one more than an unsigned 32-bit number can hold. Each message is only
    // searched for as a substring, so the text around it may change.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--data"}, "--data needs a folder"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--seed", "4294967296"}, "--seed '4294967296'"},
        {{"--seed", "7x"}, "--seed '7x'"},
        {{"--remote", "3"}, "--remote '3'"},
        {{"--remote", "a=1"}, "--remote 'a=1'"},
        {{"--remote", "1=2.5"}, "--remote '1=2.5'"},
        {{"--clock", "2026-06-15"}, "--clock '2026-06-15'"},
        {{"--clock", "2026-02-30T12:00:00"}, "--clock '2026-02-30T12:00:00'"},
        {{"--clock", "2026-13-01T12:00:00"}, "--clock"},
        {{"--clock", "2026-06-15T24:00:00"}, "--clock"},
        {{"--clock", "2026-06-15 12:00:00"}, "--clock"},
        {{"--clock", "+026-06-15T12:00:00"}, "--clock"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        std::string error;
        EXPECT_FALSE(parse(c.args, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(HostOptions, LocalTimeRoundTrips)
{
    const auto t = host::parseLocalTime("2026-12-31T23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(host::formatLocalTime(*t), "2026-12-31T23:59:59");
    // Adding 1 moves the text by one second, over the end of the year.
    EXPECT_EQ(host::formatLocalTime(*t + 1), "2027-01-01T00:00:00");
    EXPECT_TRUE(host::parseLocalTime("2028-02-29T00:00:00"));
    EXPECT_FALSE(host::parseLocalTime("2027-02-29T00:00:00"));
}

/// Restores an environment variable when the test ends.
class EnvGuard
{
public:
    explicit EnvGuard(const char* name) : name_(name)
    {
        // The value is copied because a later setenv may invalidate the pointer. An unset variable
        // leaves saved_ without a value, which is not the same as one set to empty text.
        if (const char* v = std::getenv(name))
            saved_ = v;
    }
    ~EnvGuard()
    {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive the guard; the test passes string literals.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(HostOptions, FoldersFallBackToTheEnvironment)
{
    // The guards must stand before the first setenv, or they would save the test's own values.
    const EnvGuard xdg("XDG_DATA_HOME"), home("HOME"), resources("PEAKS_RESOURCES");
    EXPECT_EQ(host::resolveDataDir("/given"), "/given");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(host::resolveDataDir(""), "/xdg/peaks");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(host::resolveDataDir(""), "/home/someone/.local/share/peaks");

    EXPECT_EQ(host::resolveResourceDir("/given"), "/given");
    ::setenv("PEAKS_RESOURCES", "/env/res", 1);
    EXPECT_EQ(host::resolveResourceDir(""), "/env/res");
    ::unsetenv("PEAKS_RESOURCES");
    EXPECT_FALSE(host::resolveResourceDir("").empty()); // the build's own folder
}

} // namespace
