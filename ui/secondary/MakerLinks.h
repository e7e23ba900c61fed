#pragma once

namespace tracecurrent {

// Where users find the maker: the web site and the account behind the QR code.
inline constexpr char kMakerWebAddress[] = "https://quenlo.example.com";
inline constexpr char kContactLink[] = "https://quenlo.example.com/wechat";

} // namespace tracecurrent
