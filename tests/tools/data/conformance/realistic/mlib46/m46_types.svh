// Types shared by the whole library.

typedef enum bit [1:0] {M46_NOTE, M46_WARN, M46_ERR} m46_severity_e;
typedef enum bit [2:0] {M46_ARB_FIFO, M46_ARB_RANDOM, M46_ARB_STRICT, M46_ARB_WEIGHTED, M46_ARB_ROUND} m46_arb_e;
typedef enum bit [1:0] {M46_READ, M46_WRITE, M46_IDLE} m46_dir_e;
typedef enum {M46_SB_MATCH, M46_SB_MISMATCH, M46_SB_ORPHAN, M46_SB_MISSING} m46_sb_result_e;

typedef bit [15:0] m46_addr_t;
typedef bit [31:0] m46_data_t;
typedef longint unsigned m46_uid_t;

// One beat of a burst: its data, a byte mask and whether the beat carries an error.
typedef struct packed {
  m46_data_t data;
  bit [3:0]  strobe;
  bit        poison;
} m46_beat_s;

// The header of a packet the stimulus layer builds.
typedef struct {
  bit [7:0]  kind;
  bit [11:0] length;
  bit [3:0]  prio;
  bit        urgent;
} m46_header_s;

typedef m46_beat_s m46_beat_q[$];
typedef string m46_string_q[$];
