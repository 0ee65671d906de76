// Statistics over scoreboard records: latency bins, the extremes and orderings of the
// records by several keys, and the methods of a summary defined out of the class body.

class m46_sb_stats #(type REC = m46_match_rec_s);
  typedef REC rec_q_t[$];

  protected REC m_recs[$];
  protected int unsigned m_bins[longint];
  longint bin_width = 10;

  extern function new(longint bin_width = 10);
  extern function void add(REC rec);
  extern function void add_all(const ref rec_q_t recs);
  extern function longint widest_bin();
  extern virtual function void report(string title = "latency", int unsigned top = 3);

  function int unsigned size();
    return m_recs.size();
  endfunction

  // Records ordered by latency, then by the time they were seen.
  function void ordered(ref rec_q_t q);
    q = m_recs;
    q.sort(r) with ({r.latency, r.seen});
  endfunction

  function void latest(int unsigned n, ref rec_q_t q);
    q = m_recs;
    q.rsort(r) with (r.seen);
    while (q.size() > n) void'(q.pop_back());
  endfunction
endclass

function m46_sb_stats::new(longint bin_width = 10);
  this.bin_width = bin_width > 0 ? bin_width : 1;
endfunction

function void m46_sb_stats::add(REC rec);
  longint bin = rec.latency / bin_width;
  m_recs.push_back(rec);
  if (!m_bins.exists(bin)) m_bins[bin] = 0;
  m_bins[bin]++;
endfunction

function void m46_sb_stats::add_all(const ref rec_q_t recs);
  foreach (recs[i]) add(recs[i]);
endfunction

function longint m46_sb_stats::widest_bin();
  longint best;
  int unsigned most = 0;
  foreach (m_bins[b])
    if (m_bins[b] > most) begin
      most = m_bins[b];
      best = b;
    end
  return best;
endfunction

function void m46_sb_stats::report(string title = "latency", int unsigned top = 3);
  REC slow[$], fast[$], last_big[$];
  longint lats[$];
  int idx[$];
  if (m_recs.size() == 0) begin
    $display("%s: no records", title);
    return;
  end
  slow = m_recs.max() with (item.latency);
  fast = m_recs.min() with (item.latency);
  last_big = m_recs.find_last(r) with (r.latency > bin_width * 2);
  idx = m_recs.find_last_index(r) with (r.latency == 0);
  lats = m_recs.unique() with (item.latency);
  $display("%s: %0d records, %0d distinct, slowest %0d, fastest %0d, widest bin %0d", title, m_recs.size(),
           lats.size(), slow[0].latency, fast[0].latency, widest_bin() * bin_width);
  if (last_big.size() != 0) $display("  last long one: uid %0d", last_big[0].uid);
  if (idx.size() != 0) $display("  last immediate one at %0d", idx[0]);
  begin
    rec_q_t recent;
    latest(top, recent);
    recent.reverse();
    foreach (recent[i]) $display("  recent %0d: uid %0d at %0t", i, recent[i].uid, recent[i].seen);
  end
endfunction
