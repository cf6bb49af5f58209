/*
 * Builds and throws the exception that carries a run-time error number, its source and its
 * description. Raise constructs an Error, which takes a missing description from the table here
 * and composes its what() text once, at construction.
 */
#include <automation/Error.h>
#include <automation/Text.h>

#include <cstdio>

namespace automation {

namespace {

struct KnownError
{
    std::int32_t number;
    const char16_t *text;
};

// The run time's own Japanese texts for the errors the components raise.
constexpr KnownError knownErrors[] = {
    {errors::InvalidProcedureCall, u"プロシージャの呼び出し、または引数が不正です。"},
    {errors::Overflow, u"オーバーフローしました。"},
    {errors::SubscriptOutOfRange, u"インデックスが有効範囲にありません。"},
    {errors::DivisionByZero, u"0 で除算しました。"},
    {errors::TypeMismatch, u"型が一致しません。"},
    {errors::BadFileNameOrNumber, u"ファイル名または番号が不正です。"},
    {errors::FileNotFound, u"ファイルが見つかりません。"},
    {errors::BadFileMode, u"ファイル モードが不正です。"},
    {errors::FileAlreadyOpen, u"ファイルは既に開かれています。"},
    {errors::DeviceIOError, u"デバイス I/O エラーです。"},
    {errors::DiskFull, u"ディスクの空き容量が不足しています。"},
    {errors::InputPastEndOfFile, u"ファイルにこれ以上データがありません。"},
    {errors::TooManyFiles, u"開いているファイルが多すぎます。"},
    {errors::PermissionDenied, u"書き込みできません。"},
    {errors::PathFileAccessError, u"パス名が無効です。"},
    {errors::PathNotFound, u"パスが見つかりません。"},
    {errors::ObjectVariableNotSet, u"オブジェクト変数または With ブロック変数が設定されていません。"},
    {errors::InvalidUseOfNull, u"Null の使い方が不正です。"},
    {errors::CannotCreateObject, u"ActiveX コンポーネントはオブジェクトを作成できません。"},
};

} // namespace

// Gives an empty text for a number that is not in the table, so such an error keeps an empty
// description unless the caller supplies one.
std::u16string DefaultDescription(std::int32_t number)
{
    for (const auto &known : knownErrors) {
        if (known.number == number)
            return known.text;
    }
    return {};
}

Error::Error(std::int32_t number, std::u16string source, std::u16string description)
    : m_number(number), m_source(std::move(source)),
      m_description(description.empty() ? DefaultDescription(number) : std::move(description))
{
    // Composed from the members, because the parameters may already have been moved from. The
    // number is shown as eight hex digits, 429 as 0x000001AD; the unsigned cast prints a negative
    // number as its two's complement bits.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(m_number));
    m_what = ToUtf8(m_source) + ": " + ToUtf8(m_description) + " (" + code + ")";
}

// Points into the stored message, so the pointer is valid only as long as this Error lives.
const char *Error::what() const noexcept
{
    return m_what.c_str();
}

// Does not return, which lets callers put it after a failed check and go on as if the check had
// passed.
void Raise(std::int32_t number, std::u16string source, std::u16string description)
{
    throw Error(number, std::move(source), std::move(description));
}

} // namespace automation
