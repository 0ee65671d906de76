typedef class fwd_c;
typedef struct fwd_s_t;
typedef fwd_s_t;
typedef enum fwd_e;
module ty_typedefs;
  typedef logic [7:0] u8;
  typedef u8 u8_arr [4];
  typedef int int_q [$];
  typedef bit [3:0] nib;
  typedef nib [1:0] two_nib;
  u8 a;
  u8_arr b;
  int_q q;
  two_nib tn;
  initial begin
    a = 1; b[0] = a; q.push_back(3); tn = 8'h12;
  end
endmodule
typedef struct { int x; } fwd_s_t;
typedef enum { FA, FB } fwd_e;
class fwd_c; int v; endclass
