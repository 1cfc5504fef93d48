// Growing a layer. The keys are split into partitions by their top bits, and
// every partition has an ordered table (Layer.h) that starts out holding the
// partition's keys of the current and the previous layer. The current layer
// is expanded a batch of positions at a time; a batch's successors are
// grouped by partition, and each goes into its partition's table: one
// look-up tells a known or repeated position from a new one, inside a small
// piece of memory. When the layer is done, the tables read in partition
// order, without the known keys, are the sorted new layer.
//
// With two threads, each generates and groups half of a batch, and then each
// takes half of the partitions, so no table is touched by both. Batches are
// cut the same way whatever the number of threads, and of the positions a
// batch finds in the target the smallest is taken, so the answer does not
// depend on the threads.
#include <algorithm>
#include <thread>

#include "tools/levels/Search.h"

namespace levels {
namespace {

constexpr std::size_t kSampleStates = 256;    // positions whose successors set the batch size
constexpr std::size_t kProbedPart = 16;       // a layer's part looked up in the target first
constexpr std::size_t kPartitionKeys = 4096;  // new positions one table is made for
constexpr int kMaxPartitionBits = 16;
constexpr std::size_t kThreadedStates = std::size_t{1} << 13;  // smaller layers use one thread
constexpr std::size_t kAhead = 16;                             // keys between a prefetch and its use

// Runs job(0) .. job(n - 1), each but the first on a thread of its own.
template <class Job>
void RunOnThreads(int n, const Job& job)
{
    std::vector<std::thread> others;
    for (int t = 1; t < n; ++t) others.emplace_back([&job, t]() { job(t); });
    job(0);
    for (std::thread& t : others) t.join();
}

// The partitions [first, last) of `count` shared by `threads`: thread t's part.
std::size_t PartOf(std::size_t count, int t, int threads)
{
    return count * t / threads;
}

// One thread's part of a batch.
struct Share {
    Layer successors;
    std::size_t count = 0;
    Layer grouped;                   // the successors in partition order
    std::vector<std::size_t> start;  // where each partition begins in `grouped`, and the end
    std::vector<std::size_t> cursor;
    std::uint64_t lookups = 0;
    Key found = kNoKey;  // the smallest new position of the target (scrambled)
};

class Expander {
public:
    Expander(const StateSpace& space, const Layer& current, const ExpandOptions& options, std::vector<Share>& shares,
             SearchStats* stats)
        : mSpace(space), mCurrent(current), mOptions(options), mStats(stats), mShares(shares)
    {
        if (options.target) mTargetIndex = LayerIndex(*options.target);
        mThreads = current.size() >= kThreadedStates ? std::max(1, options.threads) : 1;
        if (static_cast<int>(mShares.size()) < mThreads) mShares.resize(mThreads);
        for (Share& s : mShares) {
            s.lookups = 0;
            s.found = kNoKey;
        }
        // Size the tables for the next layer, guessed from the growth so far.
        double growth = 8;
        if (options.previous && !options.previous->empty()) {
            growth = std::clamp(static_cast<double>(current.size()) / options.previous->size(), 1.0, 16.0);
        }
        mExpected = current.size() * growth;
        while (mBits < kMaxPartitionBits && (kPartitionKeys << mBits) < mExpected) ++mBits;
        mPartitions = std::size_t{1} << mBits;
        mBatchStates = BatchStates();
    }

    Expansion Run()
    {
        Expansion result;
        if (mOptions.target && ProbeFirstPart(&result)) {
            for (int t = 0; t < mThreads; ++t) mStats->lookups += mShares[t].lookups;
            return result;
        }
        BuildTables();
        const std::size_t n = mCurrent.size();
        const std::size_t partitions = mTables.size();
        for (std::size_t begin = 0; begin < n && !result.met; begin += mBatchStates) {
            const std::size_t end = std::min(n, begin + mBatchStates);
            RunOnThreads(mThreads, [&](int t) {
                Generate(mShares[t], begin + PartOf(end - begin, t, mThreads),
                         begin + PartOf(end - begin, t + 1, mThreads));
                Group(mShares[t]);
            });
            RunOnThreads(mThreads, [&](int t) {
                Insert(PartOf(partitions, t, mThreads), PartOf(partitions, t + 1, mThreads), mShares[t]);
            });
            NotePeak(WorkBytes());
            Met(&result);
        }
        for (int t = 0; t < mThreads; ++t) mStats->lookups += mShares[t].lookups;
        if (!result.met) Gather(&result.next);
        return result;
    }

private:
    // Positions per batch, from the successors of the first few: the same
    // whatever the number of threads, so that a search gives the same answer.
    std::size_t BatchStates()
    {
        const std::size_t sample = std::min(mCurrent.size(), kSampleStates);
        if (sample == 0) return 1;
        Share& share = mShares[0];
        Generate(share, 0, sample);
        share.lookups = 0;
        const std::size_t perState = std::max<std::size_t>(1, share.count / sample);
        return std::max<std::size_t>(1, mOptions.batchKeys / perState);
    }

    // A search that is about to meet mostly meets early in its last layer.
    // Every successor that lies in the target is new, since the two sides
    // share no position, so the first part of a large layer is looked up in
    // the target alone, before any table is made: the last layer of a search
    // then needs no tables, and any other layer pays a little more.
    bool ProbeFirstPart(Expansion* result)
    {
        const std::size_t n = mCurrent.size() / kProbedPart;
        if (n < mBatchStates) return false;
        for (std::size_t begin = 0; begin < n; begin += mBatchStates) {
            const std::size_t end = std::min(n, begin + mBatchStates);
            RunOnThreads(mThreads, [&](int t) {
                Share& share = mShares[t];
                Generate(share, begin + PartOf(end - begin, t, mThreads), begin + PartOf(end - begin, t + 1, mThreads));
                const Key* keys = share.successors.data();
                for (std::size_t i = 0; i < share.count; ++i) {
                    if (i + 2 * kAhead < share.count) mTargetIndex.PrefetchStart(keys[i + 2 * kAhead]);
                    if (i + kAhead < share.count) mTargetIndex.PrefetchKeys(keys[i + kAhead]);
                    if (mTargetIndex.Contains(keys[i])) share.found = std::min(share.found, keys[i]);
                }
            });
            NotePeak(WorkBytes());
            if (Met(result)) return true;
        }
        return false;
    }

    // Each partition's table starts with its known keys.
    void BuildTables()
    {
        const Layer* previous = mOptions.previous;
        mCurrentStart = PartitionStarts(mCurrent, mBits);
        mPreviousStart = previous ? PartitionStarts(*previous, mBits) : std::vector<std::size_t>(mPartitions + 1, 0);
        mTables.resize(mPartitions);
        const std::size_t expectedEach = static_cast<std::size_t>(mExpected / mPartitions);
        RunOnThreads(mThreads, [&](int t) {
            for (std::size_t b = PartOf(mPartitions, t, mThreads); b < PartOf(mPartitions, t + 1, mThreads); ++b) {
                const KnownRanges k = Known(b);
                mTables[b].Reset(mBits, k.cur, k.curEnd, k.prev, k.prevEnd, expectedEach);
            }
        });
    }

    // The smallest position any thread found, if one did.
    bool Met(Expansion* result) const
    {
        Key found = kNoKey;
        for (int t = 0; t < mThreads; ++t) found = std::min(found, mShares[t].found);
        if (found == kNoKey) return false;
        result->met = true;
        result->meet = Unscramble(found);
        return true;
    }

    // Partition b's keys of the current and the previous layer.
    struct KnownRanges {
        const Key *cur, *curEnd, *prev, *prevEnd;
    };
    KnownRanges Known(std::size_t b) const
    {
        const Key* cur = mCurrent.data();
        const Key* prev = mOptions.previous ? mOptions.previous->data() : nullptr;
        return {cur + mCurrentStart[b], cur + mCurrentStart[b + 1], prev + mPreviousStart[b],
                prev + mPreviousStart[b + 1]};
    }
    std::size_t KnownCount(std::size_t b) const
    {
        const KnownRanges k = Known(b);
        return static_cast<std::size_t>((k.curEnd - k.cur) + (k.prevEnd - k.prev));
    }

    // Writes the successors and counts them by partition.
    void Generate(Share& share, std::size_t begin, std::size_t end)
    {
        share.start.assign(mPartitions + 1, 0);
        std::size_t* counts = share.start.data() + 1;
        const int bits = mBits;
        share.count = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (share.successors.size() < share.count + kMostSuccessors) {
                share.successors.resize(share.count + share.count / 2 + kMostSuccessors);
            }
            share.count += mSpace.WriteScrambledSuccessors(mCurrent[i], share.successors.data() + share.count);
        }
        const Key* keys = share.successors.data();
        for (std::size_t i = 0; i < share.count; ++i) ++counts[TopBits(keys[i], bits)];
        share.lookups += share.count;
    }

    // A counting sort on the partition bits.
    void Group(Share& share)
    {
        const std::size_t partitions = mPartitions;
        if (mBits == 0) {
            share.grouped.swap(share.successors);
            return;
        }
        for (std::size_t b = 1; b <= partitions; ++b) share.start[b] += share.start[b - 1];
        if (share.grouped.size() < share.count) share.grouped.resize(share.successors.size());
        share.cursor.assign(share.start.begin(), share.start.end() - 1);
        const Key* in = share.successors.data();
        Key* out = share.grouped.data();
        for (std::size_t i = 0; i < share.count; ++i) out[share.cursor[TopBits(in[i], mBits)]++] = in[i];
    }

    void Insert(std::size_t first, std::size_t last, Share& mine)
    {
        for (std::size_t b = first; b < last; ++b) {
            OrderedKeySet& table = mTables[b];
            for (int u = 0; u < mThreads; ++u) {
                const Share& share = mShares[u];
                const Key* keys = share.grouped.data();
                const std::size_t end = share.start[b + 1];
                for (std::size_t i = share.start[b]; i < end; ++i) {
                    if (i + kAhead < end) table.Prefetch(keys[i + kAhead]);
                    const Key k = keys[i];
                    if (!table.Insert(k)) continue;
                    if ((mOptions.target && mTargetIndex.Contains(k)) ||
                        (mOptions.stopAtGoal && mSpace.IsGoal(Unscramble(k)))) {
                        mine.found = std::min(mine.found, k);
                    }
                }
            }
        }
    }

    // The tables without the known keys, in partition order.
    void Gather(Layer* next)
    {
        const std::size_t partitions = mTables.size();
        std::vector<std::size_t> offset(partitions + 1, 0);
        for (std::size_t b = 0; b < partitions; ++b) {
            offset[b + 1] = offset[b] + mTables[b].Count() - KnownCount(b);
        }
        next->resize(offset.back());
        NotePeak(WorkBytes() + Bytes(*next));
        RunOnThreads(mThreads, [&](int t) {
            for (std::size_t b = PartOf(partitions, t, mThreads); b < PartOf(partitions, t + 1, mThreads); ++b) {
                const KnownRanges k = Known(b);
                mTables[b].TakeNew(next->data() + offset[b], k.cur, k.curEnd, k.prev, k.prevEnd);
            }
        });
    }

    std::size_t WorkBytes() const
    {
        std::size_t bytes = mTargetIndex.Bytes();
        for (const OrderedKeySet& table : mTables) bytes += table.Bytes();
        for (const Share& s : mShares) bytes += Bytes(s.successors) + Bytes(s.grouped);
        return bytes;
    }

    void NotePeak(std::size_t bytes) { mStats->peakBytes = std::max(mStats->peakBytes, mOptions.heldBytes + bytes); }

    const StateSpace& mSpace;
    const Layer& mCurrent;
    const ExpandOptions& mOptions;
    SearchStats* mStats;
    LayerIndex mTargetIndex;
    std::vector<std::size_t> mCurrentStart, mPreviousStart;  // each partition's keys in them
    int mThreads = 1;
    int mBits = 0;
    std::size_t mPartitions = 1;
    std::size_t mBatchStates = 1;
    double mExpected = 0;  // new positions, guessed
    std::vector<Share>& mShares;
    std::vector<OrderedKeySet> mTables;
};

}  // namespace

Expansion ExpandLayer(const StateSpace& space, const Layer& current, const ExpandOptions& options, SearchStats* stats)
{
    // The batch buffers are kept from one layer to the next: their memory is
    // in use already, and fresh pages would cost a fault each.
    static thread_local std::vector<Share> shares;
    return Expander(space, current, options, shares, stats).Run();
}

}  // namespace levels
