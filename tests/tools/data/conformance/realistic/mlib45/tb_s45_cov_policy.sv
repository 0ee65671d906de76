// A policy and coverage bench on the mlib45 library: a packet class printed as a table, a
// tree and a line, packed with the field macros and by streaming its fields into bytes,
// unpacked into a copy and compared; a subscriber covers payloads made from the packets, and
// a program drives the packets to a monitor through a clocking block.
`include "mlib45_macros.svh"

package s45_pol_pkg;
  import mlib45_pkg::*;

  typedef enum logic [2:0] {S45_PKT_DATA = 3'd1, S45_PKT_CTRL = 3'd2, S45_PKT_NULL = 3'd4} s45_pkt_kind_e;

  typedef struct packed {
    bit [3:0] vc;
    bit [11:0] seq;
  } s45_hdr_t;

  class s45_packet extends m45_sequence_item;
    rand s45_pkt_kind_e kind;
    rand s45_hdr_t hdr;
    rand bit [31:0] addr;
    rand byte unsigned payload[$];
    rand shortint crc;
    string tag = "pkt";
    real weight = 1.5;

    constraint c_payload { payload.size() inside {[0:16]}; kind == S45_PKT_NULL -> payload.size() == 0; }
    constraint c_vc { hdr.vc < 8; solve kind before payload; }

    `m45_object_utils(s45_packet)

    function new(string name = "s45_packet");
      super.new(name);
    endfunction

    virtual function void do_print(m45_printer printer);
      super.do_print(printer);
      printer.print_string("kind", kind.name());
      `m45_print_int(printer, hdr)
      `m45_print_int(printer, addr, M45_HEX)
      printer.print_array_header("payload", payload.size(), "byte[$]");
      foreach (payload[i]) printer.print_field($sformatf("[%0d]", i), payload[i], 8, M45_HEX);
      printer.print_array_footer();
      `m45_print_int(printer, crc, M45_DEC)
      `m45_print_string(printer, tag)
      printer.print_real("weight", weight);
      printer.print_generic("hdr_p", "s45_hdr_t", $bits(hdr), $sformatf("%p", hdr));
    endfunction

    virtual function void do_pack(m45_packer packer);
      super.do_pack(packer);
      `m45_pack_enum(packer, kind)
      `m45_pack_intN(packer, hdr, $bits(hdr))
      `m45_pack_int(packer, addr)
      `m45_pack_int(packer, payload.size())
      foreach (payload[i]) `m45_pack_byte(packer, payload[i])
      `m45_pack_intN(packer, crc, 16)
      `m45_pack_string(packer, tag)
    endfunction

    virtual function void do_unpack(m45_packer packer);
      int unsigned n;
      super.do_unpack(packer);
      `m45_unpack_enum(packer, kind, s45_pkt_kind_e)
      `m45_unpack_intN(packer, hdr, $bits(hdr))
      `m45_unpack_int(packer, addr)
      `m45_unpack_int(packer, n)
      payload.delete();
      repeat (n) payload.push_back(packer.get_bits(8));
      `m45_unpack_intN(packer, crc, 16)
      `m45_unpack_string(packer, tag)
    endfunction

    virtual function bit do_compare(m45_object rhs, m45_comparer comparer);
      s45_packet p;
      if (!$cast(p, rhs)) return 0;
      `m45_compare_field(comparer, kind, p)
      `m45_compare_field(comparer, hdr, p)
      `m45_compare_field(comparer, addr, p)
      `m45_compare_field(comparer, crc, p)
      if (payload != p.payload) void'(comparer.compare_string("payload", $sformatf("%p", payload), $sformatf("%p", p.payload)));
      void'(comparer.compare_string("tag", tag, p.tag));
      void'(comparer.compare_real("weight", weight, p.weight, 0.001));
      return super.do_compare(rhs, comparer);
    endfunction

    virtual function void do_copy(m45_object rhs);
      s45_packet p;
      super.do_copy(rhs);
      if (!$cast(p, rhs)) return;
      {kind, hdr, addr, crc} = {p.kind, p.hdr, p.addr, p.crc};
      payload = p.payload;
      tag = p.tag;
      weight = p.weight;
    endfunction

    // The fields as one stream of bytes, and back, by streaming concatenations.
    function void stream_out(ref byte unsigned bytes[$]);
      bytes = {>>byte{kind, hdr, addr, crc, payload}};
    endfunction

    function void stream_in(byte unsigned bytes[$]);
      {>>byte{kind, hdr, addr, crc, payload}} = bytes;
    endfunction

    // The fields with the bytes of each word reversed, for the little-endian bus.
    function bit [63:0] swapped_words();
      return {<<8{addr, hdr, crc}};
    endfunction

    function shortint compute_crc();
      bit [15:0] c = 16'hffff;
      bit [7:0] stream[] = {<<8{{<<{payload}}}};
      foreach (stream[i]) c = {c[14:0], 1'b0} ^ (c[15] ? 16'h1021 : 16'h0) ^ {8'h00, stream[i]};
      return shortint'(c);
    endfunction

    function m45_tlm_gp to_gp();
      m45_tlm_gp gp = new({get_name(), "_gp"});
      byte unsigned data[];
      data = new[payload.size() == 0 ? 1 : payload.size()];
      foreach (payload[i]) data[i] = payload[i];
      gp.set_command(kind == S45_PKT_DATA ? M45_TLM_WRITE : M45_TLM_READ);
      gp.set_address({32'h0, addr & ~32'h3});
      gp.set_data(data);
      gp.set_data_length(data.size());
      gp.m_byte_enable = '{8'hff, 8'hff, 8'h00, 8'hff};
      gp.set_response_status(crc[0] ? M45_TLM_OK_RESPONSE : M45_TLM_ADDRESS_ERROR_RESPONSE);
      return gp;
    endfunction
  endclass
endpackage

interface s45_pkt_if (input bit clk);
  logic valid;
  logic [31:0] word;
  clocking cb @(posedge clk);
    output valid, word;
  endclocking
  clocking mon_cb @(negedge clk);
    input #0 valid, word;
  endclocking
  modport tb (clocking cb);
  modport mon (clocking mon_cb, import sample_word);
  function automatic logic [31:0] sample_word();
    return word;
  endfunction
endinterface

program automatic s45_pkt_prog (s45_pkt_if.tb pif, input bit clk);
  import mlib45_pkg::*;
  import s45_pol_pkg::*;

  default clocking @(posedge clk); endclocking

  initial begin
    s45_packet pkts[4];
    foreach (pkts[i]) begin
      pkts[i] = new($sformatf("p%0d", i));
      void'(pkts[i].randomize());
    end
    ##2;
    foreach (pkts[i]) begin
      pif.cb.valid <= 1'b1;
      pif.cb.word <= pkts[i].addr;
      ##1 pif.cb.word <= {pkts[i].hdr, pkts[i].crc};
      ##($urandom_range(3, 1));
    end
    pif.cb.valid <= 1'b0;
    ##4 $finish;
  end
endprogram

module tb_s45_cov_policy;
  import mlib45_pkg::*;
  import s45_pol_pkg::*;

  bit clk;
  always #5 clk = !clk;

  s45_pkt_if pif (clk);
  s45_pkt_prog prog (pif.tb, clk);

  m45_gp_cov_subscriber cov;
  m45_table_printer table_p = new();
  m45_tree_printer tree_p = new();
  m45_line_printer line_p = new();

  property p_word_known;
    @(pif.mon_cb) pif.mon_cb.valid |-> !$isunknown(pif.mon_cb.word);
  endproperty
  a_word_known: assert property (p_word_known) else $error("unknown word while valid");

  initial begin
    s45_packet a = new("a"), b;
    m45_packer packer = new();
    m45_comparer comparer = new();
    byte unsigned bytes[$], stream[$];
    int n;
    cov = new("cov", null, 16);
    if (!a.randomize() with { kind == S45_PKT_DATA; payload.size() == 6; }) $fatal(1, "randomize");
    a.crc = a.compute_crc();
    $display("%s", a.sprint(table_p));
    $display("%s", a.sprint(tree_p));
    $display("%s", a.convert2string());
    n = a.pack_bytes(bytes, packer);
    b = new("b");
    void'(b.unpack_bytes(bytes));
    if (!a.compare(b, comparer)) $error("pack and unpack differ: %s", comparer.summary());
    a.stream_out(stream);
    b.stream_in(stream);
    if (!b.compare(a)) $error("streamed copy differs");
    $cast(b, a.clone());
    b.tag = "changed";
    comparer.show_max = 1;
    if (b.compare(a, comparer) || comparer.result != 1) $error("one miscompare expected: %s", comparer.summary());
    packer.big_endian = 0;
    packer.reset();
    packer.put_word_swapped(a.swapped_words());
    if (packer.get_word_swapped() != a.swapped_words()) $error("word swap");
    $display("%0t: %s packed %0d bytes %s", $time, a.get_name(), n, packer.image());
    repeat (40) begin
      s45_packet p = new("p");
      void'(p.randomize());
      cov.write(p.to_gp());
      cov.write_phase(M45_BEGIN_REQ, M45_TLM_ACCEPTED);
      cov.write_phase(M45_END_REQ, M45_TLM_UPDATED);
    end
    cov.report_phase();
  end
endmodule
