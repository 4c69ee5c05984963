#pragma once

#include <string>
#include <string_view>

namespace Runtime
{

// Where copied text goes and pasted text comes from: the system's clipboard under SDL, a plain
// string in tests and headless runs.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void Text(std::string_view _text) = 0;
};

class MemoryClipboard : public Clipboard
{
public:
    std::string Text() const override { return text; }
    void Text(std::string_view _text) override { text = _text; }

private:
    std::string text;
};

} // namespace Runtime
