// Random members of packed union and packed struct types constrained through their fields,
// and a rand unpacked array of packed structs with foreach constraints on a field.
typedef struct packed { logic [2:0] kind; logic [4:0] len; } r44_pu_hdr_t;
typedef union packed { r44_pu_hdr_t hdr; logic [7:0] raw; } r44_pu_word_t;
class r44_pu_frame;
  rand r44_pu_word_t w;
  rand r44_pu_hdr_t parts [4];
  rand bit [1:0] pick;
  constraint c_w { w.hdr.kind inside {[1:5]}; w.hdr.len > 0; }
  constraint c_parts {
    foreach (parts[i]) {
      parts[i].kind == w.hdr.kind;
      i > 0 -> parts[i].len >= parts[i - 1].len;
    }
    parts[pick].len == w.raw[4:0];
  }
endclass
module r44_pu_top;
  r44_pu_frame f = new();
  initial if (!f.randomize()) $error("randomize");
endmodule
