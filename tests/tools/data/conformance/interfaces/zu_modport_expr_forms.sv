// Modport expressions: ports named apart from the signals they stand for, made of a part
// select, an element of an unpacked array, and a concatenation; the module behind the
// modport reads and writes them through the port names only.
interface zu_me_regs;
  logic [15:0] word;
  logic [7:0] bank [4];
  logic hi, lo;
  modport wr (output .low_byte(word[7:0]), output .b2(bank[2]), input .pair({hi, lo}));
  modport rd (input .whole(word), input .b2(bank[2]));
endinterface

module zu_me_writer (zu_me_regs.wr w);
  assign w.low_byte = {6'b0, w.pair};
  assign w.b2 = 8'hA5;
endmodule

module zu_me_reader (zu_me_regs.rd r, output logic [7:0] sum);
  assign sum = r.whole[7:0] + r.b2;
endmodule

module zu_me_top;
  zu_me_regs regs ();
  logic [7:0] s;
  assign regs.hi = 1'b1;
  assign regs.lo = 1'b0;
  assign regs.word[15:8] = 8'h00;
  zu_me_writer w (.w(regs.wr));
  zu_me_reader r (.r(regs.rd), .sum(s));
endmodule
