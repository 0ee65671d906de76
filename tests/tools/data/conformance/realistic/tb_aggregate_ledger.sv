// mode: sv2012
// A transaction ledger of a checking layer that leans on aggregate types: queues bounded and
// unbounded, queues of structures with string members filled by patterns with member names
// and defaults, associative arrays keyed by strings, class handles, enums and wildcards,
// nested associative arrays of queues, dynamic arrays returned from functions and built from
// patterns and concatenations, unpacked array comparison and copies, slices of queues with $,
// array reduction and locator methods with with-clauses, enum iteration and casts, and
// streaming of records into byte queues and back.
package agl_pkg;
  typedef enum bit [2:0] {AGL_RD, AGL_WR, AGL_ATOMIC, AGL_FENCE, AGL_NOP} agl_kind_e;
  typedef int unsigned agl_ids_t [];
  typedef byte unsigned agl_bytes_t [$];

  typedef struct {
    string     who;
    agl_kind_e kind;
    int        amount;
    bit [15:0] tag;
  } agl_entry_t;

  typedef struct packed {
    bit [3:0]  src;
    bit [11:0] tag;
    bit [15:0] len;
  } agl_hdr_t;

  class agl_account;
    string name;
    int balance;
    function new(string name, int balance = 0);
      this.name = name;
      this.balance = balance;
    endfunction
  endclass

  class agl_ledger;
    agl_entry_t        journal [$];
    agl_entry_t        recent [$:7];
    int                by_who [string];
    agl_entry_t        by_kind [agl_kind_e][$];
    int unsigned       per_account [agl_account];
    bit [15:0]         tags [int][string][$];
    int                loose [*];
    agl_account        accounts [string];

    function void post(string who, agl_kind_e kind, int amount, bit [15:0] tag = 0);
      agl_entry_t e = '{who: who, kind: kind, amount: amount, tag: tag};
      journal.push_back(e);
      if (recent.size() == 8) void'(recent.pop_front());
      recent.push_back(e);
      by_who[who] += amount;
      by_kind[kind].push_back(e);
      tags[amount % 4][who].push_back(tag);
      if (!accounts.exists(who)) accounts[who] = new(who);
      accounts[who].balance += (kind == AGL_WR) ? amount : -amount;
      per_account[accounts[who]]++;
    endfunction

    function agl_ids_t ids_of(string who);
      int q [$];
      q = journal.find_index(e) with (e.who == who);
      ids_of = new[q.size()];
      foreach (q[i]) ids_of[i] = q[i];
    endfunction

    function int total(agl_kind_e kind);
      if (!by_kind.exists(kind)) return 0;
      return by_kind[kind].sum() with (item.amount);
    endfunction

    function string busiest();
      string names [$];
      int counts [$];
      foreach (by_who[n]) begin
        names.push_back(n);
        counts.push_back(by_who[n]);
      end
      if (counts.size() == 0) return "";
      begin
        int top [$] = counts.max();
        int at [$] = counts.find_first_index(c) with (c == top[0]);
        return names[at[0]];
      end
    endfunction

    function void summary();
      agl_kind_e k = k.first();
      agl_entry_t big [$], last_two [$];
      repeat (k.num()) begin
        $display("%-7s %0d entries, total %0d", k.name(), by_kind.exists(k) ? by_kind[k].size() : 0, total(k));
        k = k.next();
      end
      big = journal.find(e) with (e.amount > 100);
      big.sort(e) with (e.amount);
      big.reverse();
      last_two = journal[$-1:$];
      $display("big %0d, last two %p, first %p", big.size(), last_two, journal[0]);
      big = journal.unique(e) with (e.kind);
      $display("unique kinds %0d", big.size());
      $display("min tag %p", journal.min(e) with (e.tag));
      foreach (tags[m, w]) $display("%0d %s %p", m, w, tags[m][w]);
      foreach (per_account[a]) $display("%s: %0d posts, balance %0d", a.name, per_account[a], a.balance);
      loose[3'd5] = 1;
      loose["x"] = 2;
    endfunction
  endclass

  function automatic agl_bytes_t pack_hdr(agl_hdr_t h, string note);
    agl_bytes_t b, n;
    b = {>> byte {h}};
    n = {>> byte {note}};
    b = {b, n};
    return b;
  endfunction

  function automatic agl_hdr_t unpack_hdr(agl_bytes_t b);
    agl_hdr_t h;
    {>> byte {h}} = b[0:$bits(agl_hdr_t) / 8 - 1];
    return h;
  endfunction
endpackage

module agl_tb;
  import agl_pkg::*;
  agl_ledger led = new;
  int a1 [4] = '{1, 2, 3, 4}, a2 [4], d1 [], d2 [];
  int q1 [$] = {5, 6}, q2 [$];
  agl_kind_e kinds [] = '{AGL_RD, AGL_WR};

  initial begin
    agl_ids_t ids;
    agl_bytes_t bytes;
    agl_hdr_t h;
    led.post("ann", AGL_WR, 250, 16'h11);
    led.post("bob", AGL_RD, 40);
    led.post("ann", AGL_ATOMIC, 7, 16'h12);
    led.post("cid", AGL_WR, 120);
    ids = led.ids_of("ann");
    $display("ann ids %p, busiest %s", ids, led.busiest());
    led.summary();
    a2 = a1;
    if (a2 == a1 && !(a2 != a1)) $display("copies equal");
    d1 = new[3];
    d1 = '{7, 8, 9};
    d2 = {d1, 10};
    d2 = new[6](d2);
    q2 = {q1, d1, 11};
    q2 = q2[1:$];
    q2.insert(1, 99);
    $display("%p %p %p %0d %0d", d2, q2, kinds, q2.sum(), q2.product() with (item % 7 + 1));
    bytes = pack_hdr('{src: 4'h3, tag: 12'habc, len: 16'd12}, "hi");
    h = unpack_hdr(bytes);
    $display("%0d bytes, tag %h, size %0d dims %0d", bytes.size(), h.tag, $size(a1), $dimensions(a1));
    foreach (kinds[i]) kinds[i] = agl_kind_e'(kinds[i] + 1);
    if (AGL_FENCE inside {kinds}) $display("fence present");
  end
endmodule
