#pragma once
#include <QString>

#include <cstddef>

namespace cli {

// A secret as typed or read from standard input (PIN, PUK, management key, OTP secret):
// a fixed buffer that is wiped when the object goes away. It never grows, so no copy of
// the secret is left behind in freed memory.
class SecretText {
public:
    static constexpr std::size_t kCapacity = 256;

    SecretText() = default;
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    // False, and the text marked as too long, when the buffer is full.
    bool append(char c);
    void clear();

    const char* data() const { return bytes_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool tooLong() const { return tooLong_; }
    bool sameAs(const SecretText& other) const;

    // The Latin-1 text, for the modules' QString interfaces: hold it in a WipedString.
    QString toQString() const;

private:
    char bytes_[kCapacity + 1] = {};
    std::size_t size_ = 0;
    bool tooLong_ = false;
};

// A QString holding a secret, wiped when it goes out of scope.
class WipedString {
public:
    explicit WipedString(QString text) : text_(std::move(text)) {}
    ~WipedString();
    WipedString(const WipedString&) = delete;
    WipedString& operator=(const WipedString&) = delete;

    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace cli
