#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace br {

// The checks a link passes before it may reach the system's link handler. Only two kinds pass:
// an http or https address, and a store link "market://details?id=" followed by a package
// identifier, which becomes the address of the store's details page. Anything else (another
// scheme, a bare path, text that an opener could take for an option) is refused with the
// reason.
class LinkGuard {
public:
    static constexpr std::size_t MaxBytes = 2048;
    static constexpr std::string_view StorePrefix = "market://details?id=";
    static constexpr std::string_view StorePagePrefix =
        "https://play.google.com/store/apps/details?id=";

    struct Verdict {
        // The address to hand over; empty when refused.
        std::string address;
        // Why the link was refused; empty when it passed.
        std::string refusal;

        explicit operator bool() const { return refusal.empty(); }
    };

    static Verdict Check(std::string_view link);
    // Reverse-domain form: at least two dot-separated parts of letters, digits and '_', each
    // starting with a letter.
    static bool IsPackageIdentifier(std::string_view text);
    // The link fit for a log line: control bytes and non-ASCII bytes escaped, long ones cut.
    static std::string Printable(std::string_view link);

    LinkGuard() = delete;
};

}  // namespace br
