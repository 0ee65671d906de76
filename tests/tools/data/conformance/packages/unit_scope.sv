typedef logic [3:0] unit_nib_t;
localparam int UNIT_K = 3;
function automatic int unit_double(int x);
  return 2 * x;
endfunction
task automatic unit_task(); ; endtask
int unit_var;
class UnitClass; int a; endclass
module pk_unit_user (input unit_nib_t n);
  int k = unit_double(UNIT_K);
  UnitClass c;
  initial begin
    $unit::unit_var = k;
    unit_task();
    c = new;
  end
endmodule
