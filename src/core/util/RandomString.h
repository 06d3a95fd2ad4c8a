#pragma once
// Random texts over a 36-character alphabet: the digits 0 to 9, then the capitals A to Z. Each call
// of Chars makes its own generator seeded from the device's millisecond tick count, so calls within
// the same millisecond give the same text (Sleep waits 3 ms first to move the seed on).

#include <string>
#include <vector>

class RandomString {
public:
    enum class CharType { Num = 0, Char = 1, NumChar = 2 };
    static constexpr const char* Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static std::string Chars(int Length, bool Sleep, CharType charType);
    // The device's whole seconds since 1970 in decimal, then four digits or capitals.
    static std::string CreateRandomString();
    // More than num distinct texts of CreateRandomString.
    static std::vector<std::string> GetRandomString(int num);
};

class CodeHelper {
public:
    static std::vector<std::string> CreateCode() { return RandomString::GetRandomString(20000); }
};
