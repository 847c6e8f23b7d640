#pragma once
// The std::function members of a plain struct of hooks, with their names, as
// the compiler sees them: a check of the wired program walks every hook a
// window's links struct holds, also the ones added after the check was written.

#include <QString>

#include <cstddef>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace brenkolt::test {
namespace hook_fields {

// Stands for a value of whatever type a member has. The conversion needs no body, since it is only
// named inside a requires expression, which is never run.
struct AnyValue {
    template <class U>
    operator U() const;
};

// Adds one AnyValue at a time until T can no longer be initialized from the list. With two hooks,
// lists of one and two compile and three does not, so Taken holds two and the result is 2.
template <class T, class... Taken>
consteval std::size_t fieldCount()
{
    if constexpr (requires { T{Taken{}..., AnyValue{}}; })
        return fieldCount<T, Taken..., AnyValue>();
    else
        return sizeof...(Taken);
}

// Goes together with the last BRK_TIE_FIELDS line and the text of the assertion in tieFields: all
// three change when a longer struct is to be allowed.
inline constexpr std::size_t kMostFields = 24;

// A structured binding must name exactly as many members as there are, hence one branch for each
// count. The trailing else chains the uses, and the branches not taken are discarded uncompiled
// for that T.
#define BRK_TIE_FIELDS(N, ...)                                                                                     \
    if constexpr (n == N) {                                                                                        \
        auto& [__VA_ARGS__] = t;                                                                                   \
        return std::tie(__VA_ARGS__);                                                                              \
    } else

template <class T>
constexpr auto tieFields(T& t)
{
    constexpr std::size_t n = fieldCount<std::remove_const_t<T>>();
    // Without this, a struct outside the range would fall through to the empty tuple at the end,
    // and a walk over it would visit nothing without a word.
    static_assert(n >= 1 && n <= kMostFields, "a links struct of 1 to 24 members");
    BRK_TIE_FIELDS(1, a1)
    BRK_TIE_FIELDS(2, a1, a2)
    BRK_TIE_FIELDS(3, a1, a2, a3)
    BRK_TIE_FIELDS(4, a1, a2, a3, a4)
    BRK_TIE_FIELDS(5, a1, a2, a3, a4, a5)
    BRK_TIE_FIELDS(6, a1, a2, a3, a4, a5, a6)
    BRK_TIE_FIELDS(7, a1, a2, a3, a4, a5, a6, a7)
    BRK_TIE_FIELDS(8, a1, a2, a3, a4, a5, a6, a7, a8)
    BRK_TIE_FIELDS(9, a1, a2, a3, a4, a5, a6, a7, a8, a9)
    BRK_TIE_FIELDS(10, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)
    BRK_TIE_FIELDS(11, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11)
    BRK_TIE_FIELDS(12, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12)
    BRK_TIE_FIELDS(13, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13)
    BRK_TIE_FIELDS(14, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14)
    BRK_TIE_FIELDS(15, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15)
    BRK_TIE_FIELDS(16, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16)
    BRK_TIE_FIELDS(17, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17)
    BRK_TIE_FIELDS(18, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18)
    BRK_TIE_FIELDS(19, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19)
    BRK_TIE_FIELDS(20, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20)
    BRK_TIE_FIELDS(21, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                   a21)
    BRK_TIE_FIELDS(22, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                   a21, a22)
    BRK_TIE_FIELDS(23, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                   a21, a22, a23)
    BRK_TIE_FIELDS(24, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                   a21, a22, a23, a24)
    {
        return std::tie();
    }
}

#undef BRK_TIE_FIELDS

// An object that is never made: only the addresses of its members are taken,
// and the compiler spells the member's name in the function signature.
template <class T>
struct Holder {
    const T value;
};
// Static storage makes a member's address a constant, fit for a template argument, without
// constructing a T.
template <class T>
extern const Holder<T> kNeverMade;

template <auto Member>
consteval std::string_view signatureOf()
{
    return __PRETTY_FUNCTION__;
}

// Name of member I, counted from 0 in order of declaration.
template <class T, std::size_t I>
consteval std::string_view fieldName()
{
    // "... [with auto Member = (& kNeverMade<T>.Holder<T>::value.T::name); ...]"
    constexpr std::string_view signature = signatureOf<&std::get<I>(tieFields(kNeverMade<T>.value))>();
    // For a member onPlay, the first closing sign after "Member = " stands right behind the name
    // and the last "::" before it right in front, so the 6 characters between are returned.
    constexpr std::size_t from = signature.find("Member = ");
    constexpr std::size_t end = signature.find_first_of(")];", from);
    constexpr std::size_t start = signature.rfind("::", end) + 2;
    return signature.substr(start, end - start);
}

template <class F>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

} // namespace hook_fields

// Calls visit(name, assigned) for every std::function member of links, a
// plain struct (no constructors, no bases) of at most 24 members.
template <class T, class Visit>
void forEachHookField(const T& links, Visit&& visit)
{
    const auto fields = hook_fields::tieFields(links);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using Field = std::remove_cvref_t<std::tuple_element_t<I, std::remove_cvref_t<decltype(fields)>>>;
                // The test needs the bare type, as the tuple's elements are const references,
                // which the specialization would not match.
                if constexpr (hook_fields::IsFunction<Field>::value) {
                    constexpr std::string_view name = hook_fields::fieldName<T, I>();
                    // An empty hook is visited too, with false, so the visitor can report it by
                    // name.
                    visit(QString::fromLatin1(name.data(), qsizetype(name.size())), bool(std::get<I>(fields)));
                }
            }(),
            ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>>{});
}

} // namespace brenkolt::test
