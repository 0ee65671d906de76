library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.i2c_pkg.all;

entity i2c_master is
  generic (CLK_DIV : positive := 250; ADDR : std_logic_vector(6 downto 0) := "1010000");
  port (
    clk, rst  : in    std_logic;
    cmd       : in    cmd_t;
    wdata     : in    std_logic_vector(7 downto 0);
    rdata     : out   std_logic_vector(7 downto 0);
    busy      : out   std_logic;
    state_dbg : out   std_logic_vector(2 downto 0);
    scl       : out   std_logic;
    sda       : inout std_logic
  );
end entity;

architecture rtl of i2c_master is
  signal state    : i2c_state_t := st_idle;
  signal div      : natural range 0 to CLK_DIV - 1;
  signal tick     : std_logic;
  signal bitcnt   : unsigned(2 downto 0);
  signal shreg    : std_logic_vector(7 downto 0);
  signal sda_out  : std_logic;
  signal is_read  : boolean;
  attribute fsm_encoding : string;
  attribute fsm_encoding of state : signal is "gray";
begin
  tick <= '1' when div = CLK_DIV - 1 else '0';
  sda  <= '0' when sda_out = '0' else 'Z';
  busy <= '0' when state = st_idle else '1';
  state_dbg <= std_logic_vector(to_unsigned(i2c_state_t'pos(state), 3));

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' or tick = '1' then
        div <= 0;
      else
        div <= div + 1;
      end if;
    end if;
  end process;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state   <= st_idle;
        sda_out <= '1';
        scl     <= '1';
      elsif tick = '1' then
        case state is
          when st_idle =>
            if cmd /= CMD_NONE then
              is_read <= cmd = CMD_READ;
              shreg   <= ADDR & '0';
              state   <= st_start;
            end if;
          when st_start =>
            sda_out <= '0';
            bitcnt  <= "111";
            state   <= next_of(state);
          when st_addr | st_wr =>
            sda_out <= shreg(7);
            shreg   <= shreg(6 downto 0) & '0';
            if bitcnt = 0 then
              state <= i2c_state_t'succ(state);
            end if;
            bitcnt <= bitcnt - 1;
          when st_ack1 =>
            shreg <= wdata;
            if is_read then
              state <= st_rd;
            else
              state <= st_wr;
            end if;
          when st_rd =>
            shreg <= shreg(6 downto 0) & sda;
            if bitcnt = 0 then
              state <= st_ack2;
            end if;
            bitcnt <= bitcnt - 1;
          when st_ack2 =>
            rdata <= shreg;
            state <= st_stop;
          when st_stop =>
            sda_out <= '1';
            state   <= i2c_state_t'val(0);
        end case;
      end if;
    end if;
  end process;
end architecture;
