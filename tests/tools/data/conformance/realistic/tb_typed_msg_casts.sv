// Message codecs of a checker layer, written with the type rules of the language: bit-stream
// casts between packed values, unpacked arrays, dynamic arrays and structures; streaming with
// slice sizes and with-ranges on arrays; unpacked arrays of differing ranges assigned and
// compared when their element counts agree; assignment patterns with keys, defaults and types;
// handles and null for classes, events, chandles and virtual interfaces; case over strings,
// case inside with ranges, and tagged unions matched by pattern.
interface tmc_if;
  logic [7:0] d;
  logic v;
endinterface

package tmc_pkg;
  typedef byte unsigned tmc_b4_t [4];
  typedef int unsigned tmc_u32_t;
  typedef byte unsigned tmc_bytes_t [];
  typedef bit [7:0] tmc_q_t [$];
  typedef struct { bit [7:0] hi; bit [7:0] lo; bit [15:0] crc; } tmc_frame_t;
  typedef struct packed { bit [3:0] kind; bit [27:0] body; } tmc_word_t;
  typedef enum bit [1:0] {TMC_A, TMC_B, TMC_C} tmc_kind_e;
  typedef union tagged {
    void          Empty;
    bit [31:0]    Word;
    tmc_frame_t   Frame;
  } tmc_msg_t;

  class tmc_codec;
    static function int unsigned to_int(tmc_b4_t b);
      return tmc_u32_t'(b);
    endfunction

    static function tmc_b4_t from_int(int unsigned v);
      return tmc_b4_t'(v);
    endfunction

    static function tmc_frame_t frame_of(bit [31:0] w);
      return tmc_frame_t'(w);
    endfunction

    static function tmc_bytes_t bytes_of(tmc_frame_t f);
      tmc_bytes_t b = new[4];
      b = tmc_bytes_t'(f);
      return b;
    endfunction

    static function tmc_q_t slice(tmc_bytes_t b, int unsigned first, int unsigned n);
      tmc_q_t q;
      q = {>> {b with [first +: n]}};
      return q;
    endfunction

    static function bit [63:0] reverse_nibbles(bit [63:0] v);
      return {<< 4 {v}};
    endfunction

    static function string kind_text(string k);
      case (k)
        "rd", "read": return "READ";
        "wr": return "WRITE";
        default: return {"?", k};
      endcase
    endfunction

    static function int bucket(int v);
      case (v) inside
        [0:9]: return 0;
        [10:99], 1000: return 1;
        [100:$]: return 2;
        default: return -1;
      endcase
    endfunction

    static function int msg_size(tmc_msg_t m);
      case (m) matches
        tagged Empty: return 0;
        tagged Word .w: return $bits(w) / 8;
        tagged Frame '{hi: .h, lo: .l, crc: .*}: return h + l;
      endcase
      return -1;
    endfunction
  endclass
endpackage

module tmc_tb;
  import tmc_pkg::*;
  tmc_if bus ();
  virtual tmc_if vif, vif2;
  event done, alias_ev;
  chandle ctx;
  int r0 [0:3], r1 [3:0], r2 [4], r3 [1:4];
  logic [7:0] m2 [2][3];
  tmc_frame_t f, frames [2];
  tmc_word_t w;
  tmc_msg_t msg;
  tmc_codec codec;
  tmc_kind_e k;

  initial begin
    tmc_b4_t b4;
    tmc_bytes_t bytes;
    tmc_q_t q;
    bit [31:0] word;
    r0 = '{1, 2, 3, 4};
    r1 = r0;
    r2 = r1;
    r3 = '{default: 7};
    if (r0 == r1 && r2 != r3) $display("arrays compare by position");
    m2 = '{'{1, 2, 3}, '{default: 0}};
    m2[1] = m2[0];
    f = '{hi: 8'h12, lo: 8'h34, crc: 16'hbeef};
    frames = '{f, '{default: 0}};
    frames[1] = '{crc: 1, default: 8'hff};
    w = '{kind: 4'h3, body: 28'h123_4567};
    w = tmc_word_t'(32'h5000_0001);
    b4 = tmc_codec::from_int(32'hdead_beef);
    word = tmc_codec::to_int(b4);
    f = tmc_codec::frame_of(word);
    bytes = tmc_codec::bytes_of(f);
    q = tmc_codec::slice(bytes, 1, 2);
    $display("%h %p %p %h", word, bytes, q, tmc_codec::reverse_nibbles(64'h0123_4567_89ab_cdef));
    $display("%s %0d", tmc_codec::kind_text("rd"), tmc_codec::bucket(55));
    msg = tagged Frame '{hi: 1, lo: 2, crc: 3};
    $display("%0d", tmc_codec::msg_size(msg));
    msg = tagged Word 32'h1;
    msg = tagged Empty;
    vif = bus;
    vif2 = null;
    if (vif != null && vif2 == null && vif != vif2) vif.d = 8'h5;
    ctx = null;
    if (ctx == null) codec = null;
    alias_ev = done;
    fork
      #1 -> done;
      @(alias_ev) $display("aliased event fired");
    join
    done = null;
    k = TMC_C;
    k = tmc_kind_e'(int'(k) - 1);
    if (k.next() == TMC_C && $bits(k) == 2) $display("%s", k.name());
  end
endmodule
