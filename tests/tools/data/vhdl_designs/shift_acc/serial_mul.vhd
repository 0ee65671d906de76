library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A shift-and-add multiplier: one partial product a cycle, an enumerated state machine.
entity serial_mul is
  generic (N : positive := 8);
  port (
    clk, rst : in  std_logic;
    start    : in  std_logic;
    a, b     : in  std_logic_vector(N - 1 downto 0);
    busy     : out std_logic;
    done     : out std_logic;
    p        : out std_logic_vector(2 * N - 1 downto 0)
  );
end entity;

architecture rtl of serial_mul is
  type state_t is (S_IDLE, S_SHIFT, S_DONE);
  signal state : state_t;
  signal mcand : unsigned(2 * N - 1 downto 0);
  signal mplier : unsigned(N - 1 downto 0);
  signal acc : unsigned(2 * N - 1 downto 0);
  signal steps : natural range 0 to N;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S_IDLE;
        acc <= (others => '0');
        steps <= 0;
      else
        case state is
          when S_IDLE =>
            if start = '1' then
              mcand <= resize(unsigned(a), 2 * N);
              mplier <= unsigned(b);
              acc <= (others => '0');
              steps <= N;
              state <= S_SHIFT;
            end if;
          when S_SHIFT =>
            if mplier(0) = '1' then
              acc <= acc + mcand;
            end if;
            mcand <= shift_left(mcand, 1);
            mplier <= shift_right(mplier, 1);
            steps <= steps - 1;
            if steps = 1 then
              state <= S_DONE;
            end if;
          when S_DONE =>
            state <= S_IDLE;
        end case;
      end if;
    end if;
  end process;
  busy <= '1' when state = S_SHIFT else '0';
  done <= '1' when state = S_DONE else '0';
  p <= std_logic_vector(acc);
end architecture;
