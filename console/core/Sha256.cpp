/*
 * Hashes the bytes in one pass with Nettle and spells out the digest.
 */
#include "console/core/Sha256.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

#include <array>

namespace zv::console {

std::string Sha256(std::string_view text) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  // Two digits per byte keep leading zeros: byte 10 becomes "0a", not "a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace zv::console
