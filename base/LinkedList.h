#pragma once

// The game's singly linked list with a count. It owns its nodes, never what
// a node's value points to: callers delete pointed objects themselves.
// Used for board stacks, undo steps, hint lists, solution steps, delayed
// sounds and the download queue, where lists are short and order matters.

template <typename T>
class LinkedList;

template <typename T>
struct ListNode {
    T value;
    ListNode* next;
};

// Walks a list from the front. The list must not lose the current node
// while a traverser stands on it.
template <typename T>
class Traverser {
public:
    Traverser() : mNode(nullptr) {}
    explicit Traverser(const LinkedList<T>& list) : mNode(list.Head()) {}

    void Reset(const LinkedList<T>& list) { mNode = list.Head(); }
    bool Valid() const { return mNode != nullptr; }
    T& Value() const { return mNode->value; }
    // Moves on; false once the end is passed.
    bool Next()
    {
        if (mNode) mNode = mNode->next;
        return mNode != nullptr;
    }

private:
    ListNode<T>* mNode;
};

template <typename T>
class LinkedList {
public:
    LinkedList() : mHead(nullptr), mTail(nullptr), mCount(0) {}
    ~LinkedList() { Clear(); }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    int Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }
    ListNode<T>* Head() const { return mHead; }

    // The first value; the list must not be empty.
    T& First() const { return mHead->value; }
    T& Last() const { return mTail->value; }

    void PushFront(const T& value)
    {
        mHead = new ListNode<T>{value, mHead};
        if (!mTail) mTail = mHead;
        ++mCount;
    }

    void Append(const T& value)
    {
        ListNode<T>* node = new ListNode<T>{value, nullptr};
        if (mTail)
            mTail->next = node;
        else
            mHead = node;
        mTail = node;
        ++mCount;
    }

    // Removes the first node; false when the list is empty.
    bool PopFirst(T* out = nullptr)
    {
        if (!mHead) return false;
        ListNode<T>* node = mHead;
        if (out) *out = node->value;
        mHead = node->next;
        if (!mHead) mTail = nullptr;
        delete node;
        --mCount;
        return true;
    }

    // Removes the first node whose value equals value; false when none does.
    bool Remove(const T& value)
    {
        ListNode<T>* previous = nullptr;
        for (ListNode<T>* node = mHead; node; previous = node, node = node->next) {
            if (!(node->value == value)) continue;
            if (previous)
                previous->next = node->next;
            else
                mHead = node->next;
            if (mTail == node) mTail = previous;
            delete node;
            --mCount;
            return true;
        }
        return false;
    }

    bool Contains(const T& value) const
    {
        for (ListNode<T>* node = mHead; node; node = node->next)
            if (node->value == value) return true;
        return false;
    }

    // The value at a 0-based position from the front; null outside the list.
    T* At(int index) const
    {
        if (index < 0) return nullptr;
        ListNode<T>* node = mHead;
        for (; node && index > 0; --index) node = node->next;
        return node ? &node->value : nullptr;
    }

    // Drops every node (not the pointed objects).
    void Clear()
    {
        while (PopFirst()) {
        }
    }

    // Calls f(value) for every value from the front.
    template <typename F>
    void ForEach(F f) const
    {
        for (ListNode<T>* node = mHead; node; node = node->next) f(node->value);
    }

private:
    ListNode<T>* mHead;
    ListNode<T>* mTail;
    int mCount;
};
