/*
 * Turns a text into the stored form of an enciphered record and back. `Crypt` recodes, pads,
 * enciphers in place and encodes as Base64, and `Decrypt` undoes these steps in reverse order.
 * Each step of `Decrypt` that rejects its input throws a `DamagedRecord`, which is what lets a
 * loader keep the stored text aside.
 */
#include "meta/saving/string_util.h"

#include <iconv.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "meta/saving/damaged_record.h"

namespace tarnwick {
namespace {

std::uint8_t* BytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

/// From UTF-8 to UTF-16 or back; nothing when `text` is not valid in the encoding `from`.
std::optional<std::string> Recode(std::string text, const char* from, const char* to) {
    // Neither direction more than doubles the bytes.
    std::string recoded(2 * text.size(), '\0');
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::system_error(errno, std::generic_category(), "no UTF-16 conversion");
    }
    char* in = text.data();
    char* out = recoded.data();
    std::size_t unread = text.size();
    std::size_t room = recoded.size();
    // The return value is not needed: on an invalid or incomplete character iconv stops before it,
    // and `unread` stays above 0.
    iconv(converter, &in, &unread, &out, &room);
    iconv_close(converter);
    if (unread > 0) return std::nullopt;
    // `room` is what was left over. Three ASCII letters fill all 6 bytes as UTF-16; on the way
    // back 12 are reserved, 3 used and 9 cut off.
    recoded.resize(recoded.size() - room);
    return recoded;
}

std::string ToBase64(std::string bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), BytesOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = 0;
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // The update fails on a character foreign to Base64, and the final call on a text that ends
    // inside a group.
    if (!base64_decode_update(&decoder, &length, BytesOf(bytes), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        throw DamagedRecord("it is not Base64");
    }
    // The space reserved above is an upper bound, and `length` is what was really decoded.
    bytes.resize(length);
    return bytes;
}

void Pad(std::string& bytes) {
    // From 1 to 8 bytes, each holding the count. "Hi" takes 4 bytes in UTF-16 and gets four 4s; a
    // text that fills its blocks gets a whole block of 8s, so `Unpad` has something to remove in
    // every case.
    const std::size_t count = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.append(count, static_cast<char>(count));
}

// Needs at least one byte, which `Decrypt` ensures. A wrong key mostly shows here, as an ending
// that is no padding.
void Unpad(std::string& bytes) {
    const std::size_t count = static_cast<std::uint8_t>(bytes.back());
    if (count == 0 || count > DES_BLOCK_SIZE ||
        !bytes.ends_with(std::string(count, bytes.back()))) {
        throw DamagedRecord("it does not decipher");
    }
    bytes.resize(bytes.size() - count);
}

/// Runs `des` over whole blocks, in place, through `chain`: `cbc_encrypt` or `cbc_decrypt`.
template <auto chain, auto des>
void RunCipher(std::string& bytes, const StringUtil::Key& key) {
    des_ctx schedule;
    des_set_key(&schedule, key.data());
    // Nettle's chaining functions pass the cipher an untyped context, so this adapter restores its
    // type.
    const auto step = [](const void* context, std::size_t length, std::uint8_t* to,
                         const std::uint8_t* from) {
        des(static_cast<const des_ctx*>(context), length, to, from);
    };
    StringUtil::Key iv = key;  // The chain writes to it.
    chain(&schedule, step, DES_BLOCK_SIZE, iv.data(), bytes.size(), BytesOf(bytes), BytesOf(bytes));
}

}  // namespace

StringUtil::Key StringUtil::BuildKey() {
    return {TARNWICK_SAVE_KEY_BYTES};
}

std::string StringUtil::Crypt(std::string_view text, const Key& key) {
    std::optional<std::string> bytes = Recode(std::string(text), "UTF-8", "UTF-16LE");
    if (!bytes) throw std::invalid_argument("only UTF-8 text can be enciphered");
    Pad(*bytes);
    RunCipher<cbc_encrypt, des_encrypt>(*bytes, key);
    return ToBase64(std::move(*bytes));
}

std::string StringUtil::Decrypt(std::string_view stored, const Key& key) {
    std::string bytes = FromBase64(stored);
    // Checked here, because the cipher library aborts on part of a block.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) throw DamagedRecord("it is cut short");
    RunCipher<cbc_decrypt, des_decrypt>(bytes, key);
    Unpad(bytes);
    std::optional<std::string> text = Recode(std::move(bytes), "UTF-16LE", "UTF-8");
    if (!text) throw DamagedRecord("it does not decipher to a text");
    return std::move(*text);
}

}  // namespace tarnwick
