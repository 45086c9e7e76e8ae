// docs/members.md is generated from the bindings. After changing one, run this test with
// TZ_UPDATE_DOCS=1.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "base/files.h"
#include "script/type_info.h"
#include "support/base/paths.h"
#include "support/engine/test_app.h"

namespace {

using script::Class;
using script::Member;

constexpr char kIntroduction[] = R"(# What scripts can reach

Generated from the bindings by `tests/client/member_list_test.cpp`; [scripting.md](scripting.md) has
the conventions. `Class.Name` belongs to the class, `.name` and `:Name()` to an object. A parameter
in `[...]` may be left out, and so may those after it. One shown as `name: type or nil` stands
before a parameter that must be passed, so it cannot be left out, but it takes nil. Each member is
followed by a line of what it does. Inherited members are listed under the base.
)";

// The summary's line below a member's.
std::string Summary(std::string_view summary) {
  // An empty summary adds no line at all, not a blank one.
  return summary.empty() ? "" : fmt::format("        {}\n", summary);
}

// Gives the member's text in the document. Function-like members get a signature and a summary per
// overload, while the other kinds get one line and the member's own summary. IsFunction must name
// the same kinds as the first three cases here.
std::string LinesOf(const Member& member) {
  const std::string_view full_name = member.owner->name;
  // The type's name without its qualifiers: "A.B.C" gives "C". With no dot, rfind gives npos, and
  // adding 1 wraps it to 0, so the full name stays.
  const std::string_view type = full_name.substr(full_name.rfind('.') + 1);
  const std::string_view holder = member.is_static() ? type : "";
  std::string lines;
  switch (member.kind) {
    case Member::Kind::kConstructor:
    case Member::Kind::kMethod:
    case Member::Kind::kOperator:
      // Overloads of one method may differ in has_self, so the prefix is chosen for each: ":Name"
      // when called on an object, "Type.Name" when not.
      for (const script::Overload& overload : member.overloads) {
        const std::string name = member.kind == Member::Kind::kConstructor ? std::string(type)
                                 : member.kind == Member::Kind::kOperator  ? member.name
                                 : overload.has_self                       ? ":" + member.name
                                                     : fmt::format("{}.{}", type, member.name);
        lines += fmt::format("    {}{}\n", name, script::Describe(overload));
        lines += Summary(overload.summary);
      }
      return lines;
    case Member::Kind::kConstant:
      return fmt::format("    {}.{} = {}\n", type, member.name, member.constant.ToString()) +
             Summary(member.summary);
    default:
      // The order matters: an event is marked as such before its readability or writability is
      // looked at.
      const char* const access = member.kind == Member::Kind::kEvent ? " (event)"
                                 : !member.writable()                ? " (read-only)"
                                 : !member.readable()                ? " (write-only)"
                                                                     : "";
      // The holder is empty for an object's member, which leaves ".name". The indexer goes without
      // the dot.
      return fmt::format("    {}{}{}: {}{}\n", holder,
                         member.name == Class::kIndexerName ? "" : ".", member.name,
                         script::TypeName(*member.value_type()), access) +
             Summary(member.summary);
  }
}

bool IsFunction(const Member& member) {
  return member.kind == Member::Kind::kConstructor || member.kind == Member::Kind::kMethod ||
         member.kind == Member::Kind::kOperator;
}

// What the list lacks of a member: names for what it takes or answers, or its one line.
std::vector<std::string> Gaps(const Member& member) {
  std::vector<std::string> gaps;
  if (!IsFunction(member)) {
    if (member.summary.empty()) gaps.push_back(member.FullName() + " says nothing");
    return gaps;
  }
  for (const script::Overload& overload : member.overloads) {
    // The signature is part of the message, so that overloads of one name can be told apart.
    const std::string which = member.FullName() + script::Describe(overload);
    if (overload.summary.empty()) gaps.push_back(which + " says nothing");
    if (overload.input_count() > 0 && overload.parameter_names.empty()) {
      gaps.push_back(which + " names no parameter");
    }
    // A single result may stay unnamed; names are asked for from two results on.
    if (overload.output_count() > 1 && overload.result_names.empty()) {
      gaps.push_back(which + " names no result");
    }
    // "[...]" says that the rest may be left out, which is false before a required one.
    static const std::regex kLeftOutBeforeRequired(R"(\], [^\[])");
    // Cutting at the arrow keeps the results out of the search; without an arrow the whole text is
    // searched. "[a], b" matches at "], b", while "[a], [b]" does not.
    if (std::regex_search(which.substr(0, which.find(" -> ")), kLeftOutBeforeRequired)) {
      gaps.push_back(which + " shows [...] before a required parameter");
    }
  }
  return gaps;
}

// Builds the whole document in memory, in the order script::Classes() gives, so that order must be
// the same on every run for the comparison to hold.
std::string MemberList() {
  std::string text = kIntroduction;
  for (const Class* const type : script::Classes()) {
    text +=
        fmt::format("\n### {}{}", type->kind == Class::Kind::kModule ? "module " : "", type->name);
    for (const Class::Link& base : type->bases) {
      // Comparing addresses finds the first base, which gives " : A, B" for two bases.
      text += (&base == &type->bases.front() ? " : " : ", ") + base.other->name;
    }
    std::string lines;
    for (const auto& [name, member] : type->members) {
      // An inherited member has another owner and is skipped, as it is listed under that type.
      if (member->owner == type) lines += LinesOf(*member);
    }
    // A type with no members of its own is still listed, by its heading alone.
    text += lines.empty() ? "\n" : "\n\n" + lines;
  }
  return text;
}

TEST(Bindings, TheMemberListIsUpToDate) {
  const test::TestApp app;
  const std::string file = test::SourceDir() / "docs/members.md";
  // Only the variable's presence counts, so even an empty value rewrites the file. Writing comes
  // before the comparison, which then reads the new text back.
  if (std::getenv("TZ_UPDATE_DOCS")) base::WriteFile(file, MemberList());
  EXPECT_TRUE(base::ReadFile(file) == MemberList()) << "run this test with TZ_UPDATE_DOCS=1";
}

// The values of an enumeration say what they are by their names.
TEST(Bindings, EveryMemberNamesWhatItTakesAndSaysWhatItDoes) {
  const test::TestApp app;
  std::vector<std::string> gaps;
  for (const Class* const type : script::Classes()) {
    if (type->kind == Class::Kind::kEnumeration) continue;
    for (const auto& [name, member] : type->members) {
      // Reports a gap once, under the owner, and not again for each type that inherits the member.
      if (member->owner != type) continue;
      for (std::string& gap : Gaps(*member)) gaps.push_back(std::move(gap));
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.size() << " gaps, such as:\n"
                            << fmt::format("{}", fmt::join(gaps, "\n"));
}

}  // namespace
