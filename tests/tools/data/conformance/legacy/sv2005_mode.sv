// mode: sv2005
module lg_sv2005 (input logic clk, output logic [3:0] q);
  typedef enum logic [1:0] { S0, S1 } st_t;
  st_t st;
  always_ff @(posedge clk) begin
    st <= st.next();
    q <= q + 1;
  end
endmodule
