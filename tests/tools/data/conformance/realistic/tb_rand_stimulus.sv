// Constrained-random stimulus for a packet interface: random and cyclic fields, constraint
// blocks with set membership, weighted distributions, ordering, implications, per-element and
// unique constraints, soft defaults overridden inline, a constraint declared in the class and
// defined outside it, pre- and post-randomisation hooks, switching variables and constraints
// off, scope randomisation of plain variables, and weighted random choices and grammars.
package tr_pkg;
  typedef enum {TR_SHORT, TR_MEDIUM, TR_LONG, TR_JUMBO} tr_size_e;

  class tr_packet;
    rand bit [7:0] dst;
    rand bit [7:0] src;
    randc bit [3:0] tag;
    rand tr_size_e size;
    rand bit [7:0] payload[];
    rand bit [15:0] len;
    rand bit has_crc;
    rand int unsigned gap;
    rand bit [3:0] lanes[4];
    bit [31:0] crc;
    int unsigned made;
    static int unsigned total;

    constraint c_addr {
      dst inside {[8'h10:8'h1f], 8'h80, 8'hff};
      src != dst;
      !(src inside {8'h00, 8'hff});
    }

    constraint c_size {
      size dist {TR_SHORT := 4, TR_MEDIUM := 3, TR_LONG :/ 2, TR_JUMBO := 1};
      solve size before len;
      (size == TR_SHORT) -> len inside {[1:16]};
      (size == TR_MEDIUM) -> len inside {[17:128]};
      (size == TR_LONG) -> len inside {[129:512]};
      if (size == TR_JUMBO) len inside {[513:2048]};
      else len <= 512;
      payload.size() == len;
    }

    constraint c_payload {
      foreach (payload[i]) {
        if (i == 0) payload[i] == dst;
        else if (i < 4) payload[i] inside {[0:15]};
      }
      payload.sum() with (int'(item)) > 0;
    }

    constraint c_lanes {
      unique {lanes};
      foreach (lanes[i]) lanes[i] < 8;
    }

    constraint c_gap {
      soft gap == 2;
      gap <= 20;
    }

    extern constraint c_crc;

    function void pre_randomize();
      made++;
    endfunction

    function void post_randomize();
      crc = 32'hffff_ffff;
      foreach (payload[i]) crc = {crc[30:0], 1'b0} ^ (crc[31] ? 32'h04c1_1db7 : 32'h0) ^ payload[i];
      total++;
    endfunction

    function string show();
      return $sformatf("%02h->%02h tag %0d %s len %0d gap %0d crc %s", src, dst, tag, size.name(), len, gap,
                       has_crc ? $sformatf("%08h", crc) : "none");
    endfunction
  endclass

  constraint tr_packet::c_crc {
    has_crc dist {1'b1 := 9, 1'b0 := 1};
  }

  class tr_error_packet extends tr_packet;
    rand bit corrupt;
    rand int unsigned flip_bit;

    constraint c_corrupt {
      corrupt -> flip_bit < len * 8;
      !corrupt -> flip_bit == 0;
    }

    constraint c_size {
      size inside {TR_SHORT, TR_MEDIUM};
      len inside {[1:128]};
      payload.size() == len;
    }

    function void post_randomize();
      super.post_randomize();
      if (corrupt) payload[flip_bit / 8][flip_bit % 8] ^= 1'b1;
    endfunction
  endclass
endpackage

module tr_top;
  import tr_pkg::*;

  tr_packet pkt;
  tr_error_packet epkt;
  int unsigned weights[3] = '{5, 3, 2};
  int hits[string];
  bit [7:0] scratch;
  int unsigned count;

  task automatic send(tr_packet p);
    hits[p.size.name()]++;
    $display("send %s", p.show());
  endtask

  initial begin
    pkt = new();
    epkt = new();
    repeat (4) begin
      if (!pkt.randomize()) $error("randomize failed");
      send(pkt);
    end
    if (!pkt.randomize() with { size == TR_LONG; gap == 7; dst == 8'h80; }) $error("inline failed");
    send(pkt);
    pkt.c_gap.constraint_mode(0);
    pkt.gap.rand_mode(0);
    pkt.gap = 100;
    if (pkt.randomize(dst, src) != 1) $error("subset failed");
    pkt.c_gap.constraint_mode(1);
    pkt.gap.rand_mode(1);
    if (pkt.c_gap.constraint_mode() == 0) $error("constraint still off");
    pkt.rand_mode(0);
    pkt.dst.rand_mode(1);
    void'(pkt.randomize());
    pkt.rand_mode(1);
    assert (epkt.randomize() with { corrupt == 1; })
      else $fatal(1, "error packet failed");
    send(epkt);
    if (!std::randomize(scratch, count) with { scratch[0] == 1'b0; count inside {[1:9]}; })
      $error("scope randomize failed");
    void'(std::randomize(scratch));
    for (int i = 0; i < 6; i++)
      randcase
        weights[0]: hits["small"]++;
        weights[1]: begin
          hits["medium"]++;
          count += 2;
        end
        weights[2] + 1: hits["large"]++;
      endcase
    foreach (hits[k]) $display("%-8s %0d", k, hits[k]);
    $display("%0d packets", tr_packet::total);
  end

  // A grammar of bus operations: weighted alternatives, productions with arguments and code
  // blocks, repetition, and a random join of two sequences.
  initial begin : grammar
    int depth;
    bit [7:0] addr;
    randsequence (session)
      session : open ops close;
      open : { depth = 0; $display("open"); };
      close : { $display("close after %0d ops", depth); };
      ops : op | op ops := 3;
      op : rd := 2 | wr := 2 | burst (4) := 1 | idle;
      rd : { addr = $urandom_range(255); depth++; $display("rd %h", addr); };
      wr : { addr = $urandom_range(255); depth++; $display("wr %h", addr); };
      burst (int n) : repeat (n) beat;
      beat : { depth++; };
      idle : rand join (0.5) pause beat | pause;
      pause : if (depth > 3) beat else nap;
      nap : { #1; };
    endsequence
  end
endmodule
