#pragma once
// Fixed-capacity ring buffer with pushes and pops at both ends; when full, a
// push overwrites the oldest (PushBack) or newest (PushFront) element. The
// developer tools keep their last frame timings in one. It never allocates
// after construction except in ToArray. The one library container that throws:
// the constructor (ArgumentException: no capacity, too many items), an index
// outside the stored elements (std::out_of_range) and Front/Back/Pop on an
// empty buffer (std::logic_error).

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace Module::General {

/// An argument error naming the offending parameter.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int capacity) : CircularBuffer(capacity, std::vector<T>{}) {}

    CircularBuffer(int capacity, const std::vector<T>& items) {
        if (capacity <= 0)
            throw ArgumentException("Circular buffer cannot have negative or zero capacity.",
                                    "capacity");
        if (static_cast<int>(items.size()) > capacity)
            throw ArgumentException("Too many items to fit circular buffer", "items");
        buffer.assign(static_cast<size_t>(capacity), T{});
        for (size_t i = 0; i < items.size(); ++i) buffer[i] = items[i];
        count = static_cast<int>(items.size());
        start = 0;
        endSlot = count == capacity ? 0 : count;
    }

    int Capacity() const { return static_cast<int>(buffer.size()); }
    bool IsFull() const { return count == Capacity(); }
    bool IsEmpty() const { return count == 0; }
    int Count() const { return count; }

    T& operator[](int index) { return buffer[Slot(index)]; }
    const T& operator[](int index) const { return buffer[Slot(index)]; }

    T& Front() {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return buffer[static_cast<size_t>(start)];
    }
    T& Back() {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return buffer[static_cast<size_t>((endSlot != 0 ? endSlot : Capacity()) - 1)];
    }

    void PushBack(const T& item) {
        const bool wasFull = IsFull();
        buffer[static_cast<size_t>(endSlot)] = item;
        Increment(endSlot);
        if (wasFull)
            start = endSlot;
        else
            ++count;
    }

    void PushFront(const T& item) {
        const bool wasFull = IsFull();
        Decrement(start);
        buffer[static_cast<size_t>(start)] = item;
        if (wasFull)
            endSlot = start;
        else
            ++count;
    }

    void PopBack() {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        Decrement(endSlot);
        buffer[static_cast<size_t>(endSlot)] = T{};
        --count;
    }

    void PopFront() {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        buffer[static_cast<size_t>(start)] = T{};
        Increment(start);
        --count;
    }

    /// Empties the buffer; the slots keep their old contents.
    void Clear() {
        count = 0;
        start = 0;
        endSlot = 0;
    }

    /// The elements, oldest first.
    std::vector<T> ToArray() const {
        std::vector<T> out;
        out.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) out.push_back((*this)[i]);
        return out;
    }

    /// Forward iteration, oldest first. Like the enumerator it reads slots as
    /// it goes, so changes to slots not yet read show through.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator(const CircularBuffer* owner, int index) : owner_(owner), index_(index) {}
        reference operator*() const { return (*owner_)[index_]; }
        pointer operator->() const { return &(*owner_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++index_;
            return copy;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const CircularBuffer* owner_;
        int index_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count}; }

private:
    size_t Slot(int index) const {
        if (count == 0)
            throw std::out_of_range("Cannot access index " + std::to_string(index) +
                                    ". Buffer is empty");
        if (index >= count)
            throw std::out_of_range("Cannot access index " + std::to_string(index) +
                                    ". Buffer size is " + std::to_string(count));
        // No caller passes a negative index; it is refused like one past the end.
        if (index < 0)
            throw std::out_of_range("Cannot access index " + std::to_string(index) +
                                    ". Buffer size is " + std::to_string(count));
        const int capacity = Capacity();
        return static_cast<size_t>(index < capacity - start ? start + index
                                                            : start + index - capacity);
    }
    void ThrowIfEmpty(const char* message) const {
        if (count == 0) throw std::logic_error(message);
    }
    void Increment(int& index) const {
        if (++index == Capacity()) index = 0;
    }
    void Decrement(int& index) const {
        if (index == 0) index = Capacity();
        --index;
    }

    std::vector<T> buffer;
    // The slot the next PushBack writes (`end`; renamed so range-for finds end()).
    int endSlot = 0;
    int start = 0;
    int count = 0;
};

}  // namespace Module::General
