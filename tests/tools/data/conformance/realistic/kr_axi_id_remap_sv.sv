// AXI4 response path of a crossbar: the read and write IDs the slaves see are remapped by a
// table of structs kept per slave in generate blocks; responses come back through a search
// for the table entry of their ID and are steered to the master that owns it.
module kr_axi_id_remap #(
  parameter int NM    = 2,
  parameter int NS    = 2,
  parameter int IDW   = 4,
  parameter int SLOTS = 4
) (
  input  logic                       clk,
  input  logic                       rst_n,
  // issue side: an accepted AR/AW beat of master m towards slave s
  input  logic                       iss_valid,
  input  logic [$clog2(NM)-1:0]      iss_master,
  input  logic [$clog2(NS)-1:0]      iss_slave,
  input  logic [IDW-1:0]             iss_id,
  output logic [$clog2(SLOTS)-1:0]   iss_slot,
  output logic                       iss_full,
  // response side, one R/B channel per slave
  input  logic [NS-1:0]              rsp_valid,
  input  logic [NS-1:0]              rsp_last,
  input  logic [$clog2(SLOTS)-1:0]   rsp_slot [NS],
  input  logic [1:0]                 rsp_code [NS],
  output logic [NM-1:0]              m_rsp_valid,
  output logic [IDW-1:0]             m_rsp_id   [NM],
  output logic [1:0]                 m_rsp_code [NM]
);
  typedef struct packed {
    logic                  used;
    logic [$clog2(NM)-1:0] master;
    logic [IDW-1:0]        id;
    logic [7:0]            outstanding;
  } slot_t;

  localparam slot_t EMPTY = '{default: '0};

  slot_t         table_q [NS][SLOTS];
  logic [NS-1:0] full_s;
  logic [$clog2(SLOTS)-1:0] slot_s [NS];

  for (genvar s = 0; s < NS; s++) begin : g_tbl
    logic found;
    logic [$clog2(SLOTS)-1:0] idx;

    // Reuse the slot of the same master and ID, else the first free one.
    always_comb begin
      found = 1'b0;
      idx   = '0;
      for (int j = 0; j < SLOTS; j++)
        if (!found && table_q[s][j].used && table_q[s][j].master == iss_master &&
            table_q[s][j].id == iss_id) begin
          found = 1'b1;
          idx   = j[$clog2(SLOTS)-1:0];
        end
      for (int j = 0; j < SLOTS; j++)
        if (!found && !table_q[s][j].used) begin
          found = 1'b1;
          idx   = j[$clog2(SLOTS)-1:0];
        end
      full_s[s] = !found;
      slot_s[s] = idx;
    end

    always_ff @(posedge clk or negedge rst_n) begin
      if (!rst_n) begin
        for (int j = 0; j < SLOTS; j++) table_q[s][j] <= EMPTY;
      end else begin
        if (iss_valid && iss_slave == s && found) begin
          table_q[s][idx].used   <= 1'b1;
          table_q[s][idx].master <= iss_master;
          table_q[s][idx].id     <= iss_id;
          table_q[s][idx].outstanding <= table_q[s][idx].outstanding + 8'd1;
        end
        if (rsp_valid[s] && rsp_last[s]) begin
          unique case (table_q[s][rsp_slot[s]].outstanding) inside
            8'd0:        ;
            8'd1:        table_q[s][rsp_slot[s]] <= EMPTY;
            [8'd2:8'hff]: table_q[s][rsp_slot[s]].outstanding <=
                            table_q[s][rsp_slot[s]].outstanding - 8'd1;
          endcase
        end
      end
    end
  end : g_tbl

  assign iss_full = full_s[iss_slave];
  assign iss_slot = slot_s[iss_slave];

  // Steer each slave response to the owner of its slot; the lower slave wins a tie.
  always_comb begin
    m_rsp_valid = '0;
    for (int m = 0; m < NM; m++) begin
      m_rsp_id[m]   = '0;
      m_rsp_code[m] = 2'b00;
    end
    for (int s = NS - 1; s >= 0; s--) begin
      slot_t e;
      e = table_q[s][rsp_slot[s]];
      if (rsp_valid[s] && e.used) begin
        m_rsp_valid[e.master] = 1'b1;
        m_rsp_id[e.master]    = e.id;
        m_rsp_code[e.master]  = rsp_code[s];
      end
    end
  end

  initial assert ($bits(slot_t) == 1 + $clog2(NM) + IDW + 8)
    else $fatal(1, "slot layout changed");
endmodule
