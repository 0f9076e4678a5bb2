// Base64 (RFC 4648, with padding): how a script line carries bytes, such as a recorded
// download's body.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string toBase64(const std::vector<unsigned char>& bytes);
// False when the text is not base64.
bool fromBase64(std::string_view text, std::vector<unsigned char>& out);

}  // namespace eng
