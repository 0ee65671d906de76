// A bus matrix as script-generated Verilog writes it: flattened per-port signal names for
// every master and slave, address decoders as constant compares, and AND-OR multiplexers
// built from replicated select bits, one long expression per output.
module sg_bus_matrix (
  hclk, hresetn,
  m0_haddr, m0_htrans, m0_hwrite, m0_hwdata, m0_hrdata, m0_hready,
  m1_haddr, m1_htrans, m1_hwrite, m1_hwdata, m1_hrdata, m1_hready,
  m2_haddr, m2_htrans, m2_hwrite, m2_hwdata, m2_hrdata, m2_hready,
  s0_hsel, s0_haddr, s0_htrans, s0_hwrite, s0_hwdata, s0_hrdata,
  s0_hready, s1_hsel, s1_haddr, s1_htrans, s1_hwrite, s1_hwdata,
  s1_hrdata, s1_hready, s2_hsel, s2_haddr, s2_htrans, s2_hwrite,
  s2_hwdata, s2_hrdata, s2_hready, s3_hsel, s3_haddr, s3_htrans,
  s3_hwrite, s3_hwdata, s3_hrdata, s3_hready
);
  input hclk, hresetn;
  // master 0
  input  [31:0] m0_haddr;
  input  [1:0]  m0_htrans;
  input         m0_hwrite;
  input  [31:0] m0_hwdata;
  output [31:0] m0_hrdata;
  output        m0_hready;
  // master 1
  input  [31:0] m1_haddr;
  input  [1:0]  m1_htrans;
  input         m1_hwrite;
  input  [31:0] m1_hwdata;
  output [31:0] m1_hrdata;
  output        m1_hready;
  // master 2
  input  [31:0] m2_haddr;
  input  [1:0]  m2_htrans;
  input         m2_hwrite;
  input  [31:0] m2_hwdata;
  output [31:0] m2_hrdata;
  output        m2_hready;
  // slave 0
  output        s0_hsel;
  output [31:0] s0_haddr;
  output [1:0]  s0_htrans;
  output        s0_hwrite;
  output [31:0] s0_hwdata;
  input  [31:0] s0_hrdata;
  input         s0_hready;
  // slave 1
  output        s1_hsel;
  output [31:0] s1_haddr;
  output [1:0]  s1_htrans;
  output        s1_hwrite;
  output [31:0] s1_hwdata;
  input  [31:0] s1_hrdata;
  input         s1_hready;
  // slave 2
  output        s2_hsel;
  output [31:0] s2_haddr;
  output [1:0]  s2_htrans;
  output        s2_hwrite;
  output [31:0] s2_hwdata;
  input  [31:0] s2_hrdata;
  input         s2_hready;
  // slave 3
  output        s3_hsel;
  output [31:0] s3_haddr;
  output [1:0]  s3_htrans;
  output        s3_hwrite;
  output [31:0] s3_hwdata;
  input  [31:0] s3_hrdata;
  input         s3_hready;

  // Address decode: slave s owns the 256 MiB region s.
  wire dec_m0_s0 = (m0_haddr[31:28] == 4'h0) & m0_htrans[1];
  wire dec_m0_s1 = (m0_haddr[31:28] == 4'h1) & m0_htrans[1];
  wire dec_m0_s2 = (m0_haddr[31:28] == 4'h2) & m0_htrans[1];
  wire dec_m0_s3 = (m0_haddr[31:28] == 4'h3) & m0_htrans[1];
  wire dec_m1_s0 = (m1_haddr[31:28] == 4'h0) & m1_htrans[1];
  wire dec_m1_s1 = (m1_haddr[31:28] == 4'h1) & m1_htrans[1];
  wire dec_m1_s2 = (m1_haddr[31:28] == 4'h2) & m1_htrans[1];
  wire dec_m1_s3 = (m1_haddr[31:28] == 4'h3) & m1_htrans[1];
  wire dec_m2_s0 = (m2_haddr[31:28] == 4'h0) & m2_htrans[1];
  wire dec_m2_s1 = (m2_haddr[31:28] == 4'h1) & m2_htrans[1];
  wire dec_m2_s2 = (m2_haddr[31:28] == 4'h2) & m2_htrans[1];
  wire dec_m2_s3 = (m2_haddr[31:28] == 4'h3) & m2_htrans[1];

  // Fixed priority per slave: the lowest master number wins; grants are held for the
  // data phase.
  wire req_m0_s0 = dec_m0_s0;
  wire req_m1_s0 = dec_m1_s0 & ~dec_m0_s0;
  wire req_m2_s0 = dec_m2_s0 & ~dec_m0_s0 & ~dec_m1_s0;
  reg [2:0] gnt_s0_q;
  always @(posedge hclk or negedge hresetn)
    if (!hresetn) gnt_s0_q <= 3'b0;
    else if (s0_hready) gnt_s0_q <= {req_m2_s0, req_m1_s0, req_m0_s0};
  wire req_m0_s1 = dec_m0_s1;
  wire req_m1_s1 = dec_m1_s1 & ~dec_m0_s1;
  wire req_m2_s1 = dec_m2_s1 & ~dec_m0_s1 & ~dec_m1_s1;
  reg [2:0] gnt_s1_q;
  always @(posedge hclk or negedge hresetn)
    if (!hresetn) gnt_s1_q <= 3'b0;
    else if (s1_hready) gnt_s1_q <= {req_m2_s1, req_m1_s1, req_m0_s1};
  wire req_m0_s2 = dec_m0_s2;
  wire req_m1_s2 = dec_m1_s2 & ~dec_m0_s2;
  wire req_m2_s2 = dec_m2_s2 & ~dec_m0_s2 & ~dec_m1_s2;
  reg [2:0] gnt_s2_q;
  always @(posedge hclk or negedge hresetn)
    if (!hresetn) gnt_s2_q <= 3'b0;
    else if (s2_hready) gnt_s2_q <= {req_m2_s2, req_m1_s2, req_m0_s2};
  wire req_m0_s3 = dec_m0_s3;
  wire req_m1_s3 = dec_m1_s3 & ~dec_m0_s3;
  wire req_m2_s3 = dec_m2_s3 & ~dec_m0_s3 & ~dec_m1_s3;
  reg [2:0] gnt_s3_q;
  always @(posedge hclk or negedge hresetn)
    if (!hresetn) gnt_s3_q <= 3'b0;
    else if (s3_hready) gnt_s3_q <= {req_m2_s3, req_m1_s3, req_m0_s3};

  assign s0_hsel = req_m0_s0 | req_m1_s0 | req_m2_s0;
  assign s0_haddr = ({32{req_m0_s0}} & m0_haddr)
      | ({32{req_m1_s0}} & m1_haddr)
      | ({32{req_m2_s0}} & m2_haddr);
  assign s0_htrans = ({2{req_m0_s0}} & m0_htrans)
      | ({2{req_m1_s0}} & m1_htrans)
      | ({2{req_m2_s0}} & m2_htrans);
  assign s0_hwrite = ({1{req_m0_s0}} & m0_hwrite)
      | ({1{req_m1_s0}} & m1_hwrite)
      | ({1{req_m2_s0}} & m2_hwrite);
  assign s0_hwdata = ({32{gnt_s0_q[0]}} & m0_hwdata)
      | ({32{gnt_s0_q[1]}} & m1_hwdata)
      | ({32{gnt_s0_q[2]}} & m2_hwdata);
  assign s1_hsel = req_m0_s1 | req_m1_s1 | req_m2_s1;
  assign s1_haddr = ({32{req_m0_s1}} & m0_haddr)
      | ({32{req_m1_s1}} & m1_haddr)
      | ({32{req_m2_s1}} & m2_haddr);
  assign s1_htrans = ({2{req_m0_s1}} & m0_htrans)
      | ({2{req_m1_s1}} & m1_htrans)
      | ({2{req_m2_s1}} & m2_htrans);
  assign s1_hwrite = ({1{req_m0_s1}} & m0_hwrite)
      | ({1{req_m1_s1}} & m1_hwrite)
      | ({1{req_m2_s1}} & m2_hwrite);
  assign s1_hwdata = ({32{gnt_s1_q[0]}} & m0_hwdata)
      | ({32{gnt_s1_q[1]}} & m1_hwdata)
      | ({32{gnt_s1_q[2]}} & m2_hwdata);
  assign s2_hsel = req_m0_s2 | req_m1_s2 | req_m2_s2;
  assign s2_haddr = ({32{req_m0_s2}} & m0_haddr)
      | ({32{req_m1_s2}} & m1_haddr)
      | ({32{req_m2_s2}} & m2_haddr);
  assign s2_htrans = ({2{req_m0_s2}} & m0_htrans)
      | ({2{req_m1_s2}} & m1_htrans)
      | ({2{req_m2_s2}} & m2_htrans);
  assign s2_hwrite = ({1{req_m0_s2}} & m0_hwrite)
      | ({1{req_m1_s2}} & m1_hwrite)
      | ({1{req_m2_s2}} & m2_hwrite);
  assign s2_hwdata = ({32{gnt_s2_q[0]}} & m0_hwdata)
      | ({32{gnt_s2_q[1]}} & m1_hwdata)
      | ({32{gnt_s2_q[2]}} & m2_hwdata);
  assign s3_hsel = req_m0_s3 | req_m1_s3 | req_m2_s3;
  assign s3_haddr = ({32{req_m0_s3}} & m0_haddr)
      | ({32{req_m1_s3}} & m1_haddr)
      | ({32{req_m2_s3}} & m2_haddr);
  assign s3_htrans = ({2{req_m0_s3}} & m0_htrans)
      | ({2{req_m1_s3}} & m1_htrans)
      | ({2{req_m2_s3}} & m2_htrans);
  assign s3_hwrite = ({1{req_m0_s3}} & m0_hwrite)
      | ({1{req_m1_s3}} & m1_hwrite)
      | ({1{req_m2_s3}} & m2_hwrite);
  assign s3_hwdata = ({32{gnt_s3_q[0]}} & m0_hwdata)
      | ({32{gnt_s3_q[1]}} & m1_hwdata)
      | ({32{gnt_s3_q[2]}} & m2_hwdata);

  // Read data and ready back to each master from the slave it holds.
  assign m0_hrdata = ({32{gnt_s0_q[0]}} & s0_hrdata)
      | ({32{gnt_s1_q[0]}} & s1_hrdata)
      | ({32{gnt_s2_q[0]}} & s2_hrdata)
      | ({32{gnt_s3_q[0]}} & s3_hrdata);
  assign m0_hready = ~((dec_m0_s0 & ~req_m0_s0) | (dec_m0_s1 & ~req_m0_s1) | (dec_m0_s2 & ~req_m0_s2) | (dec_m0_s3 & ~req_m0_s3)) & (~gnt_s0_q[0] | s0_hready) & (~gnt_s1_q[0] | s1_hready) & (~gnt_s2_q[0] | s2_hready) & (~gnt_s3_q[0] | s3_hready);
  assign m1_hrdata = ({32{gnt_s0_q[1]}} & s0_hrdata)
      | ({32{gnt_s1_q[1]}} & s1_hrdata)
      | ({32{gnt_s2_q[1]}} & s2_hrdata)
      | ({32{gnt_s3_q[1]}} & s3_hrdata);
  assign m1_hready = ~((dec_m1_s0 & ~req_m1_s0) | (dec_m1_s1 & ~req_m1_s1) | (dec_m1_s2 & ~req_m1_s2) | (dec_m1_s3 & ~req_m1_s3)) & (~gnt_s0_q[1] | s0_hready) & (~gnt_s1_q[1] | s1_hready) & (~gnt_s2_q[1] | s2_hready) & (~gnt_s3_q[1] | s3_hready);
  assign m2_hrdata = ({32{gnt_s0_q[2]}} & s0_hrdata)
      | ({32{gnt_s1_q[2]}} & s1_hrdata)
      | ({32{gnt_s2_q[2]}} & s2_hrdata)
      | ({32{gnt_s3_q[2]}} & s3_hrdata);
  assign m2_hready = ~((dec_m2_s0 & ~req_m2_s0) | (dec_m2_s1 & ~req_m2_s1) | (dec_m2_s2 & ~req_m2_s2) | (dec_m2_s3 & ~req_m2_s3)) & (~gnt_s0_q[2] | s0_hready) & (~gnt_s1_q[2] | s1_hready) & (~gnt_s2_q[2] | s2_hready) & (~gnt_s3_q[2] | s3_hready);
endmodule
