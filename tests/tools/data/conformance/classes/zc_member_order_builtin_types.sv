// Members used before their declaration in the class, out-of-block methods whose formals
// name the class's typedefs and defaults its constants, enum items through the class scope
// and a handle, constants of interface classes, and the built-in methods of strings,
// queues, associative arrays and enums inside methods, with streaming of fields.
package zc_mob_pkg;
  interface class zc_limits;
    localparam int unsigned MAX_LEN = 12;
    typedef enum {LIM_SOFT, LIM_HARD} lim_e;
  endclass

  class zc_frame implements zc_limits;
    typedef enum bit [1:0] {F_DATA, F_CTRL, F_IDLE} ftype_e;
    typedef byte unsigned bytes_t[$];
    localparam int unsigned HDR = 2;

    // Uses members declared further down.
    function int unsigned total();
      return payload.size() + HDR + trailer_len;
    endfunction

    extern function void load(bytes_t b, ftype_e t = F_DATA, int unsigned limit = zc_limits::MAX_LEN);
    extern function string show();
    extern static function ftype_e decode(bit [1:0] code);

    bytes_t payload;
    ftype_e kind;
    int unsigned trailer_len = 1;
    zc_limits::lim_e limit_kind = zc_limits::LIM_SOFT;
    int seen_by[zc_frame];
    string notes[*];
  endclass

  function void zc_frame::load(bytes_t b, ftype_e t = F_DATA, int unsigned limit = zc_limits::MAX_LEN);
    payload = b.size() > limit ? b[0:limit - 1] : b;
    kind = t;
    if (b.size() > limit) limit_kind = zc_limits::LIM_HARD;
    seen_by[this]++;
  endfunction

  function string zc_frame::show();
    string s;
    bit [31:0] word;
    byte unsigned rev[$];
    s = kind.name();
    s = s.tolower();
    s = {s, ":", $sformatf("%0d", payload.size())};
    if (payload.size() >= 4) begin
      word = {>>{payload[0:3]}};
      rev = {<<8{word}};
    end
    foreach (s[i]) if (s[i] == ":") s[i] = "=";
    notes[s.len()] = s;
    return {s, " ", $typename(word), " ", rev.size() ? "rev" : "-"};
  endfunction

  function zc_frame::ftype_e zc_frame::decode(bit [1:0] code);
    ftype_e t = t.first();
    repeat (code) t = t.next();
    return code < t.num() ? t : F_IDLE;
  endfunction
endpackage

module zc_mob_bench;
  import zc_mob_pkg::*;

  initial begin
    zc_frame f = new();
    zc_frame::bytes_t q = '{8'h1, 8'h2, 8'h3, 8'h4, 8'h5};
    zc_frame::ftype_e t = zc_frame::decode(2'd1);
    byte unsigned uniq[$];
    string s = "42";
    int n = s.atoi();
    f.load(q, zc_frame::F_CTRL);
    f.load(q[1:$], f.F_DATA, zc_limits::MAX_LEN);
    q.insert(0, 8'h9);
    uniq = q.unique();
    s.itoa(q.sum() with (int'(item)));
    $display("%s %0d %s %0d %0d %0d %s", f.show(), f.total(), t.name(), n, uniq.size(),
             q.and() with (item | 8'h1), s);
    if (f.limit_kind == zc_limits::LIM_SOFT && f.notes.num() == 1) $display("%0d", $bits(f.kind));
  end
endmodule
